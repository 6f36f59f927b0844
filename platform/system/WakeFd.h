#pragma once
// A descriptor that wakes a worker thread's poll() from another thread: wake() from any
// thread, drain() on the worker after poll() returned for it.

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace tq {

class WakeFd {
public:
    WakeFd() = default;
    WakeFd(const WakeFd&) = delete;
    WakeFd& operator=(const WakeFd&) = delete;
    ~WakeFd() { close(); }

    bool open()
    {
        if (fd_ < 0)
            fd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        return fd_ >= 0;
    }
    void close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    int fd() const { return fd_; }
    void wake() const
    {
        if (fd_ < 0)
            return;
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto n = ::write(fd_, &one, sizeof one);
    }
    void drain() const
    {
        std::uint64_t count = 0;
        [[maybe_unused]] const auto n = ::read(fd_, &count, sizeof count);
    }

private:
    int fd_ = -1;
};

} // namespace tq
