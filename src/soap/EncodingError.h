#pragma once

#include <stdexcept>

namespace velk {

/// An argument cannot be put into a request, so nothing was sent. The message is meant for the user.
struct EncodingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace velk
