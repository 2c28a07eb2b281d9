#pragma once

#include <unistd.h>

#include <utility>

namespace desktop {

/// Owns an open file or socket; false when opening it failed.
class FileDescriptor {
public:
    explicit FileDescriptor(int number = -1) : _number(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}

    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(_number, other._number);
        return *this;
    }

    ~FileDescriptor() {
        if (*this) {
            close(_number);
        }
    }

    explicit operator bool() const { return _number >= 0; }
    int get() const { return _number; }

private:
    int _number;
};

} // namespace desktop
