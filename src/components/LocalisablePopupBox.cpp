#include "components/LocalisablePopupBox.h"

#include <QGuiApplication>

namespace velk {

LocalisablePopupBox::LocalisablePopupBox(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

void LocalisablePopupBox::close()
{
    if (auto *layer = qobject_cast<PopUpLayer *>(parent()); layer && layer->remove(*this))
        emit removed();
}

void LocalisablePopupBox::accept()
{
    QGuiApplication::inputMethod()->commit(); // a soft keyboard may still hold the last word
    result = true;
    close();
}

void LocalisablePopupBox::answer(const QString &buttonId)
{
    if (buttonId == "btnOk")
        accept();
    else
        close();
}

void LocalisablePopupBox::whenAccepted(const QObject *asker, std::function<void()> action)
{
    connect(this, &LocalisablePopupBox::removed, asker, [this, action = std::move(action)] {
        if (result)
            action();
    });
    connect(asker, &QObject::destroyed, this, [this, asker] {
        disconnect(asker); // too little is left of it to hear of the removal
        close();
    });
}

} // namespace velk
