#pragma once

#include "platform/amf/Value.h"

namespace velk::amf {

/// Decodes the value at the start of `bytes`. Anything cut off, malformed, circular, nested too deeply or too
/// large once its references are followed gives none.
std::optional<Value> read(QByteArrayView bytes);

} // namespace velk::amf
