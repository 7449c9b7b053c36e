/*
 * Runs the demo hotel as a console program. It reads the options, sets up a DemoHotel, starts to
 * listen and then hands control to the Qt event loop. Calls are logged to standard output,
 * refusals and errors to standard error. Any setup problem ends the program with a failure code
 * before the loop starts.
 */
#include "demo-hotel/DemoHotel.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTextStream>

using namespace velk::demo;

namespace {

void print(const QString &line, FILE *stream = stdout)
{
    // Qt::endl also flushes, so a line appears at once even when the output goes to a pipe or a
    // file.
    QTextStream(stream) << line << Qt::endl;
}

int fail(const QString &message)
{
    print("velk-demo-hotel: " + message, stderr);
    return EXIT_FAILURE;
}

/// The arguments are written as JSON, which keeps a comment of several lines on one.
void printCall(Call call)
{
    // The second argument of a login is the hash of the pin, which is kept out of the log. The
    // call is taken by value, so only this copy is masked.
    if (call.operation == "loginRunner")
        call.arguments[1] = "***";
    const QJsonDocument arguments(QJsonArray::fromStringList(call.arguments));
    print(call.operation + ' ' + arguments.toJson(QJsonDocument::Compact));
}

bool readDeployment(const QString &path, DemoHotel &hotel)
{
    const QSettings file(path, QSettings::IniFormat);
    // A key that is absent and a key with an empty value both give the fallback.
    const auto value = [&](const char *key, const QString &fallback = {}) {
        const QString text = file.value(key).toString();
        return text.isEmpty() ? fallback : text;
    };
    const RecordNamespaces defaults;
    hotel.setAccount(value("service-account/user", DemoHotel::defaultUser),
                     value("service-account/password"));
    hotel.setNamespaces({value("namespaces/transfer-object", defaults.transferObject),
                         value("namespaces/domain", defaults.domain)});
    // QSettings reports no error for a file that does not exist, so its presence is checked
    // separately.
    return QFileInfo(path).isFile() && file.status() == QSettings::NoError;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);

    const QCommandLineOption portOption("port", "Listen on this loopback port (8270).", "port", "8270");
    const QCommandLineOption pushPortOption("push-port", "Push news to this port (53124).", "port", "53124");
    const QCommandLineOption deploymentOption(
        "deployment", "Read the service account and the namespaces from the client's deployment.ini.", "ini");
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in for the hotel's server, for trying VELK Mobile.");
    parser.addHelpOption();
    parser.addOptions({portOption, pushPortOption, deploymentOption});
    // This ends the program itself for --help and for unknown options.
    parser.process(application);

    bool isPort = false;
    bool isPushPort = false;
    // The conversion fails for text that is no number and for values over 65535, such as 70000.
    const quint16 port = parser.value(portOption).toUShort(&isPort);
    const quint16 pushPort = parser.value(pushPortOption).toUShort(&isPushPort);
    if (!isPort || !isPushPort)
        return fail("a port is a number up to 65535");

    DemoHotel hotel;
    hotel.setPushPort(pushPort);
    // The account and the namespaces are set before the hotel listens, so that no call meets the
    // defaults first.
    if (parser.isSet(deploymentOption) && !readDeployment(parser.value(deploymentOption), hotel))
        return fail("cannot read " + parser.value(deploymentOption));
    if (!hotel.listen(port))
        return fail(QString("cannot listen on port %1: %2").arg(port).arg(hotel.errorString()));

    QObject::connect(&hotel, &DemoHotel::called, printCall);
    QObject::connect(&hotel, &DemoHotel::refused,
                     [](const QString &reason) { print("Refused: " + reason, stderr); });
    print(QString("Listening on localhost:%1").arg(hotel.port()));
    return QCoreApplication::exec();
}
