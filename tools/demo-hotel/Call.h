#pragma once

#include <QStringList>

namespace velk::demo {

/// The text that stands for xsi:nil: in a call's arguments, in the hotel's data and in a reply's texts.
inline const QString nil = QStringLiteral("<nil>");

/// A call that the hotel received, with each argument as its wire text.
struct Call {
    QString operation;
    QStringList arguments;
};

} // namespace velk::demo
