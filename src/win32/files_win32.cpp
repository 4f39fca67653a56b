// File services on Win32: byte-set write-out, deletion, and folder paths through dbghelp.
#include <windows.h>

#include <string>

#include "platform/files.h"
#include "runtime/dispatch.h"
#include "runtime/messages.h"
#include "handles.h"

namespace {

constexpr char kDebugHelpLibrary[] = "dbghelp.dll";
constexpr char kMakeSureDirectoryPathExists[] = "MakeSureDirectoryPathExists";

using MakeSureDirectoryPathExistsFn = BOOL(WINAPI*)(PCSTR);

// Bound once from the system folder's copy (never one beside the program), kept for the process.
MakeSureDirectoryPathExistsFn bound_make_sure_directory_path_exists() {
    static UniqueModule library;
    static MakeSureDirectoryPathExistsFn function = nullptr;
    if (function) return function;

    char system_folder[MAX_PATH];
    const UINT length = GetSystemDirectoryA(system_folder, MAX_PATH);
    if (length > 0 && length < MAX_PATH) {
        library.reset(LoadLibraryA((std::string(system_folder) + "\\" + kDebugHelpLibrary).c_str()));
    }
    if (library) {
        function = reinterpret_cast<MakeSureDirectoryPathExistsFn>(
            reinterpret_cast<void*>(GetProcAddress(library.get(), kMakeSureDirectoryPathExists)));
    }
    if (!function) {
        char message[256];  // Windows' formatter: the C library's would link a printf engine
        wsprintfA(message, runtime::msg::kDllExportMissing, kDebugHelpLibrary,
                  kMakeSureDirectoryPathExists);
        runtime::fatal(0, message);
    }
    return function;
}

}  // namespace

int write_file(const std::string& path, const ByteSet& bytes) {
    if (path.empty()) return 0;
    UniqueFile file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return 0;

    // Straight from the constant data: no copy of the (large) payload on the heap.
    const unsigned char* next = bytes.data();
    DWORD left = bytes.length();
    while (left > 0) {
        DWORD written = 0;
        if (!WriteFile(file.get(), next, left, &written, nullptr) || written == 0) return 0;
        next += written;
        left -= written;
    }
    // Closing can still fail (a deferred write on a full disk), so it decides the result too.
    return CloseHandle(file.release()) ? 1 : 0;
}

int delete_file(const std::string& path) { return DeleteFileA(path.c_str()) ? 1 : 0; }

int make_sure_directory_path_exists(const std::string& path) {
    return bound_make_sure_directory_path_exists()(path.c_str()) ? 1 : 0;
}
