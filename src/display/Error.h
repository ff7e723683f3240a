#pragma once

#include <stdexcept>

namespace display {

/// A malformed clip or picture, or a name that none of them has. The message names the file and the name.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace display
