#include "components/HardwareKeys.h"

#include <QKeyEvent>

namespace velk {

bool HardwareKeys::eventFilter(QObject *, QEvent *event)
{
    if (const auto *mouse = dynamic_cast<QMouseEvent *>(event); mouse && mouse->button() == Qt::BackButton) {
        if (event->type() == QEvent::MouseButtonRelease)
            emit back();
        return true;
    }

    const auto *key = dynamic_cast<QKeyEvent *>(event);
    if (!key)
        return false;
    const bool isBack = key->key() == Qt::Key_Back || key->key() == Qt::Key_Escape;
    if (!isBack && key->key() != Qt::Key_Menu)
        return false;
    if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat())
        emit isBack ? back() : menu();
    return true;
}

} // namespace velk
