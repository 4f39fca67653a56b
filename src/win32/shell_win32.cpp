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

// The desktop folder as last given to the program: its GBK text, where "?" stands for what GBK
// cannot spell (a Desktop under a Korean user's name), and the folder itself.
struct GivenFolder {
    std::string text;
    std::wstring path;
};

GivenFolder& given_desktop() {
    static GivenFolder desktop;
    return desktop;
}

// A link path the program built: a start that is the desktop text it was given stands for the
// desktop folder itself; the rest is the program's GBK.
std::wstring link_path(const std::string& link) {
    const GivenFolder& desktop = given_desktop();
    if (!desktop.text.empty() && link.compare(0, desktop.text.size(), desktop.text) == 0)
        return desktop.path + widen(link.substr(desktop.text.size()), kGbkCodePage);
    return widen(link, kGbkCodePage);
}
}  // namespace

std::string special_folder_path(int folder) {
    if (folder != kFolderDesktop) return {};
    wchar_t path[MAX_PATH] = {};
    if (!traced(SHGetSpecialFolderPathW(nullptr, path, CSIDL_DESKTOPDIRECTORY, FALSE), "SHGetSpecialFolderPathW") ||
        !path[0])
        return {};
    GivenFolder& desktop = given_desktop();
    desktop.path = path;
    if (desktop.path.back() != L'\\') desktop.path += L'\\';
    desktop.text = narrow(desktop.path, kGbkCodePage);
    return desktop.text;
}

int create_shortcut(const std::string& link, const std::string& target, const std::string& comment,
                    const std::string& arguments, const std::string& working_folder) {
    UniqueCom<IShellLinkW> shell_link;
    if (FAILED(CoCreateInstance(kShellLinkClass, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IShellLinkW),
                                reinterpret_cast<void**>(shell_link.put())))) {
        return 0;
    }
    // Target, arguments and working folder are what the installed ANSI application is given and
    // finds itself by, so they are read as the system reads them; the comment is for the user.
    if (FAILED(shell_link->SetPath(widen(target, CP_ACP).c_str())) || FAILED(shell_link->SetShowCmd(SW_SHOW)))
        return 0;
    if (!comment.empty() && FAILED(shell_link->SetDescription(widen(comment, kGbkCodePage).c_str()))) return 0;
    if (!arguments.empty() && FAILED(shell_link->SetArguments(widen(arguments, CP_ACP).c_str()))) return 0;
    if (!working_folder.empty() && FAILED(shell_link->SetWorkingDirectory(widen(working_folder, CP_ACP).c_str())))
        return 0;

    UniqueCom<IPersistFile> file;
    if (FAILED(shell_link->QueryInterface(__uuidof(IPersistFile), reinterpret_cast<void**>(file.put())))) return 0;
    // A GBK trail byte is never 0x2E, so a byte search for "." is safe in a GBK path.
    const std::string path = link.find('.') == std::string::npos ? link + ".lnk" : link;
    return SUCCEEDED(file->Save(link_path(path).c_str(), TRUE)) ? 1 : 0;
}

std::string browse_for_folder(const std::string& title, bool include_files) {
    HWND owner = GetActiveWindow();
    if (!IsWindow(owner)) owner = nullptr;
    const HWND foreground_before = GetForegroundWindow();
    const HWND active_before = GetActiveWindow();

    wchar_t display_name[MAX_PATH] = {};
    const std::wstring wide_title = widen(title, kGbkCodePage);
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.pszDisplayName = display_name;
    info.lpszTitle = wide_title.c_str();
    // Classic style, not limited to file-system folders: items without a path can be confirmed.
    info.ulFlags = BIF_EDITBOX | (include_files ? BIF_BROWSEINCLUDEFILES : 0);

    UniqueCoTaskMem<PIDLIST_ABSOLUTE> chosen;
    {
        DisabledThreadWindows disabled;
        chosen.reset(SHBrowseForFolderW(&info));
    }
    if (IsWindow(foreground_before)) SetForegroundWindow(foreground_before);
    if (IsWindow(active_before)) SetActiveWindow(active_before);

    // The folder text is handed to the system's ANSI functions: it is given in the system's code page.
    wchar_t path[MAX_PATH] = {};
    if (!chosen || !SHGetPathFromIDListW(chosen.get(), path)) return {};
    return narrow(path, CP_ACP);
}
