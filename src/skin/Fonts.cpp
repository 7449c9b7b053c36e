#include "skin/Fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace velk {

void loadFonts()
{
    for (const QFileInfo &font : QDir(":/fonts").entryInfoList())
        QFontDatabase::addApplicationFont(font.filePath());
}

} // namespace velk
