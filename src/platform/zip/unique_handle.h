// One move-only owner for every handle kind the ZIP component uses (minizip, files).
#pragma once

#include <utility>

// Traits give the handle type, its invalid value and how to release it:
//   struct Traits { using Type = ...; static Type invalid(); static void close(Type); };
template <typename Traits>
class UniqueHandle {
public:
    using Type = typename Traits::Type;

    UniqueHandle() = default;
    explicit UniqueHandle(Type value) : value_(value) {}
    ~UniqueHandle() { reset(); }

    UniqueHandle(UniqueHandle&& other) noexcept : value_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) {
            reset();
            value_ = other.release();
        }
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    Type get() const { return value_; }
    explicit operator bool() const { return value_ != Traits::invalid(); }

    Type release() { return std::exchange(value_, Traits::invalid()); }
    void reset() {
        if (*this) Traits::close(release());
    }

private:
    Type value_ = Traits::invalid();
};
