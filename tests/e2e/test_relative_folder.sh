# A relative folder text, "draw", typed into a setup program started from another folder (as a
# shortcut with another working folder does): the tree lands beside the program.
source "$(dirname "$0")/lib.sh"
setup_environment

# Started from the work folder, one level above the program's own folder.
start_setup() {
    mkdir -p "$E2E_WORK/setup"
    cp "$E2E_EXE" "$E2E_WORK/setup/qinsui-setup.exe"
    rm -f "$E2E_WORK/exit_code"
    (
        cd "$E2E_WORK"
        set +e
        "$WINE" setup/qinsui-setup.exe >"$E2E_WORK/setup.log" 2>&1
        echo $? >"$E2E_WORK/exit_code.tmp"
        mv "$E2E_WORK/exit_code.tmp" "$E2E_WORK/exit_code"
    ) &
    E2E_PIDS+=("$!")
}

walk_to_install_page draw
click InstallPage 按钮EX1
wait_new_page finish

# The settings and the database keep the text as typed; the shell makes the shortcut's target
# full, against the current folder, which is the program's own.
dir=$E2E_WORK/setup/draw
"$PY" "$E2E_SRC/checks.py" tree "$SYSTEM_CODE_PAGE" "$E2E_ARCHIVE" "$dir" qinsui/config.ini qinsui/Restore.ini qinsui/zazizo.edb ||
    fail "installed tree"
"$PY" "$E2E_SRC/checks.py" ini "$E2E_ARCHIVE" "$dir" draw || fail "settings files"
"$PY" "$E2E_SRC/checks.py" db "$E2E_ARCHIVE" "$dir" draw "$E2E_PROBES/e2e-dbdump" || fail "database"
expect_shortcut "Z:${dir//\//\\}\\qinsui.exe"
[ ! -e "$E2E_WORK/draw" ] || fail "installed below the folder the program was started from"

click FinishPage 选择框EX1
settle 1
click FinishPage 按钮EX1
expect_no_page
expect_exit 0
