#include "platform/Directories.h"

#include "platform/PrivateFile.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace velk {

QDir Directories::storage()
{
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/velk-mobile";
    PrivateFile::makeDirectory(path); // a failure shows in the write that follows
    return path;
}

QDir Directories::installation()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/velk-mobile");
}

} // namespace velk
