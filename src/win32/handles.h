// The Windows handle kinds and their owners.
#pragma once

#include <windows.h>
#include <objbase.h>

#include "platform/unique_handle.h"

// File handles: CreateFile reports failure with INVALID_HANDLE_VALUE, not null.
struct FileHandleTraits {
    using Type = HANDLE;
    // The owner treats INVALID_HANDLE_VALUE as no handle, so a failed CreateFile result is held as
    // empty and never closed.
    static Type empty() { return INVALID_HANDLE_VALUE; }
    static void close(Type handle) { CloseHandle(handle); }
};

// Owners of COM interface pointers: closing drops the one reference the owner holds through
// Release, and a null pointer counts as empty.
template <typename Interface>
struct ComTraits {
    using Type = Interface*;
    static constexpr Type empty() { return nullptr; }
    static void close(Type object) { object->Release(); }
};

using UniqueFile = UniqueHandle<FileHandleTraits>;
using UniqueKernelHandle = UniqueHandle<NullEmptyTraits<HANDLE, CloseHandle>>;
using UniqueModule = UniqueHandle<NullEmptyTraits<HMODULE, FreeLibrary>>;
using UniqueWindow = UniqueHandle<NullEmptyTraits<HWND, DestroyWindow>>;
using UniqueIcon = UniqueHandle<NullEmptyTraits<HICON, DestroyIcon>>;
using UniqueMemoryDc = UniqueHandle<NullEmptyTraits<HDC, DeleteDC>>;  // from CreateCompatibleDC
template <typename T>
using UniqueGdiObject = UniqueHandle<NullEmptyTraits<T, DeleteObject>>;
// Memory from the COM task allocator, freed with CoTaskMemFree when the owner lets go of it.
template <typename T>
using UniqueCoTaskMem = UniqueHandle<NullEmptyTraits<T, CoTaskMemFree>>;
template <typename Interface>
using UniqueCom = UniqueHandle<ComTraits<Interface>>;
