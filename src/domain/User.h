#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace velk {

/// The logged-in runner, as the login reply describes them.
struct User {
    std::optional<QString> username;
    std::optional<QString> userId;
    std::optional<QString> staffId;
    std::optional<QString> languageISOCode;
    std::optional<QString> personId;

    bool operator==(const User &) const = default;

    /// Fills the fields in order from the reply's texts, as far as there are any. None for a missing reply.
    static std::optional<User> setUser(const std::optional<QList<std::optional<QString>>> &reply);
};

} // namespace velk
