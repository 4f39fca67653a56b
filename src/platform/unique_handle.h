// One move-only owner for every kind of handle; the kind's traits say what is empty and how to release:
//   struct Traits { using Type = ...; static Type empty(); static void close(Type); };
#pragma once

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

// Kinds whose empty value is null, released by one function (CloseHandle, DeleteObject, unzClose, ...).
template <typename T, auto Close>
struct NullEmptyTraits {
    using Type = T;
    static constexpr T empty() { return T{}; }
    static void close(T handle) { Close(handle); }
};
