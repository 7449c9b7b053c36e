// The floor for start time and memory: a window of the client's size with one button and one text field.

#include "FirstFrame.h"

#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls.Basic

        Window {
            width: 540
            height: 960

            Column {
                TextField {}
                Button { text: "Log in" }
            }
        })");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    return window ? velk::bench::reportFirstFrame(*window) : EXIT_FAILURE;
}
