// One run of a client, as the keyring's libraries bind a process to one bus for good. It prints the stored
// PIN and then saves each argument in its place.

#include "platform/Directories.h"
#include "platform/credentials/CredentialStore.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    QTimer::singleShot(0, [] { qFatal("An event was delivered in the middle of a read or a save"); });

    velk::CredentialStore store(velk::Directories::storage());
    QTextStream(stdout) << store.read("pin").value_or("none");
    const auto save = [&](const QString &pin) { return store.write("pin", pin); };
    return std::ranges::all_of(QCoreApplication::arguments().mid(1), save) ? 0 : 1;
}
