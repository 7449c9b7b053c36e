/*
 * Searches the files below the temporary directory, hidden ones included, for the UTF-8 bytes of a
 * text, skipping those that do not open.
 */
#include "support/desktop/TemporaryStorage.h"

#include <QDirIterator>

namespace velk::test {

bool TemporaryStorage::reveals(const QString &text) const
{
    QDirIterator files(m_directory.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        if (QFile file(files.next());
            file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            return true;
    }
    return false;
}

} // namespace velk::test
