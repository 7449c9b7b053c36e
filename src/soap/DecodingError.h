#pragma once

#include <stdexcept>

namespace velk {

/// Ends the decoding of a reply. The message completes "The server's reply cannot be read: ".
struct DecodingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace velk
