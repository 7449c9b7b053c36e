// Makes one call of the client to the server at the given port, and prints the memory at rest before it and
// the peak when it has failed as too large: "rest peak", in MB.

#include "Process.h"
#include "domain/AppSettings.h"
#include "service/pdacontroller/PDAServiceClient.h"

#include <QCoreApplication>

using namespace velk;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    AppSettings::current().server = "127.0.0.1";
    AppSettings::current().port = application.arguments().value(1);

    PDAServiceClient &client = PDAServiceClient::getInstance();
    const double rest = bench::statusMegabytes("VmRSS");
    QObject context;
    client.getStatus()->addResponder(
        &context, [](const ResultEvent &) { std::_Exit(EXIT_FAILURE); },
        [rest](const FaultEvent &event) {
            if (!event.fault.text.contains("too large"))
                std::_Exit(EXIT_FAILURE);
            std::printf("%f %f\n", rest, bench::statusMegabytes("VmHWM"));
            std::fflush(stdout);
            std::_Exit(EXIT_SUCCESS);
        });
    return QCoreApplication::exec();
}
