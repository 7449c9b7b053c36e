#pragma once

#include <QDateTime>

namespace velk {

/// A duration in whole milliseconds.
struct TimeSpan {
    qint64 milliseconds = 0;

    /// Negative when `end` lies earlier.
    static TimeSpan fromDates(const QDateTime &start, const QDateTime &end) { return {start.msecsTo(end)}; }

    double totalHours() const { return double(milliseconds) / 3'600'000; }
};

} // namespace velk
