#pragma once

#include <algorithm>

namespace velk::demo {

/// The first item of a list whose member has a value, or null: find(rooms, &Room::name, "205").
auto *find(auto &list, auto member, const auto &value)
{
    const auto found = std::ranges::find_if(list, [&](const auto &item) { return item.*member == value; });
    return found == list.end() ? nullptr : &*found;
}

} // namespace velk::demo
