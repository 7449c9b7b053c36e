#pragma once

#include "soap/Value.h"
#include "soap/WireType.h"

// The text forms of XML Schema's simple types.
namespace velk {

/// Throws EncodingError when the value is not one of the type.
QString formatSimple(const WireType &type, const Value &value);

/// None when the text is not a value of the type. A time is returned in UTC, and without a zone is taken so.
Value parseSimple(const WireType &type, std::string_view text);

/// Reads UTF-8 in which a character may also stand as two encoded surrogates, as it does where a server
/// wrote a character reference for each. A lone surrogate becomes U+FFFD.
QString parseString(std::string_view text);

} // namespace velk
