#pragma once

#include "platform/amf/Value.h"

namespace velk::amf {

/// Encodes a value. Texts and class descriptions that repeat are written once.
QByteArray write(const Value &value);

} // namespace velk::amf
