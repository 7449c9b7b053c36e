#include "domain/User.h"

namespace velk {

std::optional<User> User::setUser(const std::optional<QList<std::optional<QString>>> &reply)
{
    if (!reply)
        return std::nullopt;
    return User{reply->value(0), reply->value(1), reply->value(2), reply->value(3), reply->value(4)};
}

} // namespace velk
