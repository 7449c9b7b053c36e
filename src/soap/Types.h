#pragma once

#include <QDateTime>
#include <QString>

#include <limits>
#include <memory>
#include <optional>

// The values that travel to and from a service. Each may be none, which is never "" or 0.
namespace velk {

using Text = std::optional<QString>;
using Long = std::optional<qint64>;
/// An argument or result of any numeric type but long, which a real cannot hold exactly.
using Number = std::optional<double>;

/// A record or a list. Nobody changes one that has been handed on, so all holders share it.
template <class T>
using Ref = std::shared_ptr<const T>;

/// What a record's plain number field holds until it is given a value. No request carries it as an integer.
template <class T>
constexpr T Unset = std::numeric_limits<T>::has_quiet_NaN ? std::numeric_limits<T>::quiet_NaN()
                                                          : std::numeric_limits<T>::min();

} // namespace velk
