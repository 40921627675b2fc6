#pragma once

#include <unistd.h>

#include <utility>

// A file descriptor closed with its owner and handed on when the owner moves, so that a class
// holding one needs no destructor or moves of its own. -1 holds none.
class OwnedDescriptor {
public:
    OwnedDescriptor() = default;
    explicit OwnedDescriptor(int fd)
        : fd_(fd) {}
    ~OwnedDescriptor() { Close(); }
    OwnedDescriptor(OwnedDescriptor&& other) noexcept
        : fd_(std::exchange(other.fd_, -1)) {}
    OwnedDescriptor& operator=(OwnedDescriptor&& other) noexcept {
        if (this != &other) {
            Close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;

    int get() const { return fd_; }
    // Hands the descriptor to an owner that closes it itself.
    int release() { return std::exchange(fd_, -1); }

private:
    void Close() {
        if (fd_ >= 0)
            ::close(fd_);
    }

    int fd_ = -1;
};
