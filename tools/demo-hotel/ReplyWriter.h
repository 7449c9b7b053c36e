#pragma once

#include "demo-hotel/Namespaces.h"
#include "demo-hotel/Value.h"

namespace velk::demo {

/// An rpc/encoded reply in the multi-reference form: texts, times and arrays stand in place, while
/// records, numbers and flags are references to multiRef elements that follow the response element.
QByteArray writeReply(const QString &operation, const Value &result, const QString &serviceNamespace,
                      const RecordNamespaces &recordNamespaces);

/// A reply that holds a SOAP Fault.
QByteArray writeFault(const QString &code, const QString &text, const QString &detail = {});

} // namespace velk::demo
