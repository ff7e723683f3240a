#pragma once

#include <unistd.h>

namespace platform {

/// Owns a file descriptor of the operating system; a negative one is none.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (valid())
            ::close(number_);
    }

    bool valid() const { return number_ >= 0; }
    int get() const { return number_; }

private:
    int number_;
};

} // namespace platform
