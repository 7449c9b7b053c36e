#pragma once

#include <QString>

namespace velk {

/// Why something failed, as a completion event reports it.
struct Error {
    QString message;
    int code = 0;

    bool operator==(const Error &) const = default;
};

} // namespace velk
