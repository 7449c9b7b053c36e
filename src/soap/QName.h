#pragma once

#include <QString>

#include <string_view>

namespace velk {

/// A qualified XML name. It only views its two texts.
struct QName {
    std::string_view uri;
    std::string_view name;

    auto operator<=>(const QName &) const = default;
};

namespace xmlns {
constexpr std::string_view Envelope = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr std::string_view Encoding = "http://schemas.xmlsoap.org/soap/encoding/";
constexpr std::string_view Schema = "http://www.w3.org/2001/XMLSchema";
constexpr std::string_view Instance = "http://www.w3.org/2001/XMLSchema-instance";
} // namespace xmlns

/// "xsd" of "xsd:long"; empty when there is no prefix.
constexpr std::string_view prefixOf(std::string_view prefixedName)
{
    const auto colon = prefixedName.find(':');
    return prefixedName.substr(0, colon == std::string_view::npos ? 0 : colon);
}

/// "long" of "xsd:long".
constexpr std::string_view localNameOf(std::string_view prefixedName)
{
    return prefixedName.substr(prefixedName.find(':') + 1);
}

inline QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace velk
