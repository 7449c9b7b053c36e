#pragma once

#include <QString>

namespace velk::demo {

/// The XML namespaces that SOAP 1.1 fixes, under their customary prefixes.
namespace xmlns {
inline constexpr QLatin1String soapenv("http://schemas.xmlsoap.org/soap/envelope/");
inline constexpr QLatin1String soapenc("http://schemas.xmlsoap.org/soap/encoding/");
inline constexpr QLatin1String xsd("http://www.w3.org/2001/XMLSchema");
inline constexpr QLatin1String xsi("http://www.w3.org/2001/XMLSchema-instance");
} // namespace xmlns

/// The namespaces of the record types, which each hotel chooses.
struct RecordNamespaces {
    QString transferObject = "urn:example:velk:transfer";
    QString domain = "urn:example:velk:domain";
};

} // namespace velk::demo
