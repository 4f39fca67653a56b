# Sourced: as_root COMMAND... runs the command as root, through sudo unless already root.
as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }
