#pragma once

namespace velk {

/// Makes the embedded fonts known. Call it before there is a window, which would lay all its text out again.
void loadFonts();

} // namespace velk
