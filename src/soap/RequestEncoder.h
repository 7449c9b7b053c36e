#pragma once

#include "soap/OperationDescriptor.h"
#include "soap/Value.h"

namespace velk {

/// The SOAP envelope that calls `operation` with one argument for each part. Throws EncodingError.
QByteArray encodeRequest(const OperationDescriptor &operation, std::span<const Value> arguments);

} // namespace velk
