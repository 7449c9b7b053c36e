#pragma once

#include <QObject>

namespace velk {

/// An event filter for the window that turns the device's two keys into signals, on their release.
/// Escape and the mouse's back button count as the back key.
class HardwareKeys : public QObject
{
    Q_OBJECT

public:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void back();
    void menu();
};

} // namespace velk
