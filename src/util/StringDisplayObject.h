#pragma once

#include "soap/Types.h"

namespace velk {

/// A row of the location and guest lists.
struct StringDisplayObject {
    QString name;
    Text data;       ///< A location's room id, a guest's identification code.
    Text data2 = {}; ///< A location's room-status code, a guest's reservation number.
};

} // namespace velk
