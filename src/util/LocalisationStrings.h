#pragma once

#include "util/Localisation.h"

namespace velk {

/// The base of every class that looks texts up.
class LocalisationStrings
{
public:
    static Localisation &strings() { return Localisation::getInstance(); }
};

} // namespace velk
