// Shell services: the desktop folder, shell links, and the classic folder browser.
#include <windows.h>
#include <shlobj.h>

#include <string>

#include "code_page.h"
#include "disabled_thread_windows.h"
#include "os_trace.h"
#include "platform/shell.h"
#include "handles.h"

namespace {
// The shell's link object; defined here so that no GUID library is linked for one constant.
constexpr CLSID kShellLinkClass = {0x00021401, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
}  // namespace

std::string special_folder_path(int folder) {
    if (folder != kFolderDesktop) return {};
    char path[MAX_PATH] = {};
    if (!traced(SHGetSpecialFolderPathA(nullptr, path, CSIDL_DESKTOPDIRECTORY, FALSE), "SHGetSpecialFolderPathA") ||
        !path[0])
        return {};
    std::string result = path;
    if (result.back() != '\\') result += '\\';
    return result;
}

int create_shortcut(const std::string& link, const std::string& target, const std::string& comment,
                    const std::string& arguments, const std::string& working_folder) {
    UniqueCom<IShellLinkA> shell_link;
    if (FAILED(CoCreateInstance(kShellLinkClass, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IShellLinkA),
                                reinterpret_cast<void**>(shell_link.put())))) {
        return 0;
    }
    if (FAILED(shell_link->SetPath(target.c_str())) || FAILED(shell_link->SetShowCmd(SW_SHOW))) return 0;
    if (!comment.empty() && FAILED(shell_link->SetDescription(comment.c_str()))) return 0;
    if (!arguments.empty() && FAILED(shell_link->SetArguments(arguments.c_str()))) return 0;
    if (!working_folder.empty() && FAILED(shell_link->SetWorkingDirectory(working_folder.c_str()))) return 0;

    UniqueCom<IPersistFile> file;
    if (FAILED(shell_link->QueryInterface(__uuidof(IPersistFile), reinterpret_cast<void**>(file.put())))) return 0;
    // A GBK trail byte is never 0x2E, so a byte search for "." is safe in a GBK path.
    const std::string path = link.find('.') == std::string::npos ? link + ".lnk" : link;
    return SUCCEEDED(file->Save(widen(path, CP_ACP).c_str(), TRUE)) ? 1 : 0;
}

std::string browse_for_folder(const std::string& title, bool include_files) {
    HWND owner = GetActiveWindow();
    if (!IsWindow(owner)) owner = nullptr;
    const HWND foreground_before = GetForegroundWindow();
    const HWND active_before = GetActiveWindow();

    char display_name[MAX_PATH] = {};
    BROWSEINFOA info{};
    info.hwndOwner = owner;
    info.pszDisplayName = display_name;
    info.lpszTitle = title.c_str();
    // Classic style, not limited to file-system folders: items without a path can be confirmed.
    info.ulFlags = BIF_EDITBOX | (include_files ? BIF_BROWSEINCLUDEFILES : 0);

    UniqueCoTaskMem<PIDLIST_ABSOLUTE> chosen;
    {
        DisabledThreadWindows disabled;
        chosen.reset(SHBrowseForFolderA(&info));
    }
    if (IsWindow(foreground_before)) SetForegroundWindow(foreground_before);
    if (IsWindow(active_before)) SetActiveWindow(active_before);

    char path[MAX_PATH] = {};
    if (!chosen || !SHGetPathFromIDListA(chosen.get(), path)) return {};
    return path;
}
