// One move-only owner for every kind of OS handle; the kind's traits say what is empty and how to release.
#pragma once

#include <windows.h>
#include <objbase.h>

#include <utility>

template <typename Traits>
class UniqueHandle {
public:
    using Type = typename Traits::Type;

    UniqueHandle() = default;
    explicit UniqueHandle(Type handle) : handle_(handle) {}
    ~UniqueHandle() { reset(); }

    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    Type get() const { return handle_; }
    explicit operator bool() const { return handle_ != Traits::empty(); }
    Type operator->() const { return handle_; }

    // Gives up ownership without releasing.
    Type release() { return std::exchange(handle_, Traits::empty()); }
    void reset(Type handle = Traits::empty()) {
        Type old = std::exchange(handle_, handle);
        if (old != Traits::empty()) Traits::close(old);
    }
    // For APIs that return a new handle through an out pointer; releases the old one first.
    Type* put() {
        reset();
        return &handle_;
    }

private:
    Type handle_ = Traits::empty();
};

// Kinds whose empty value is null, released by one function (CloseHandle, DeleteObject, ...).
template <typename T, auto Close>
struct NullEmptyTraits {
    using Type = T;
    static constexpr T empty() { return T{}; }
    static void close(T handle) { Close(handle); }
};

// File handles: CreateFile reports failure with INVALID_HANDLE_VALUE, not null.
struct FileHandleTraits {
    using Type = HANDLE;
    static Type empty() { return INVALID_HANDLE_VALUE; }
    static void close(Type handle) { CloseHandle(handle); }
};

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
template <typename T>
using UniqueGdiObject = UniqueHandle<NullEmptyTraits<T, DeleteObject>>;
template <typename T>
using UniqueCoTaskMem = UniqueHandle<NullEmptyTraits<T, CoTaskMemFree>>;
template <typename Interface>
using UniqueCom = UniqueHandle<ComTraits<Interface>>;
