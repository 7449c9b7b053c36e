#pragma once

#include <QString>

namespace velk {

/// An entry of a list picker: what it shows, and the number it stands for.
struct Choice {
    QString label;
    qint64 value = 0;
};

} // namespace velk
