#include "components/Layout.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace velk::Layout {

QQuickItem *createItem(const QString &path, QQuickItem &parent,
                       const std::function<void(QQuickItem *)> &prepare)
{
    QQmlEngine *engine = qmlEngine(&parent);
    QQmlComponent component(engine, QUrl("qrc:/qml/Velk/" + path + ".qml"));
    auto *item = qobject_cast<QQuickItem *>(component.beginCreate(engine->rootContext()));
    if (!item)
        qFatal("%s", qPrintable(component.errorString())); // layouts are compiled in: a broken build
    item->setParent(&parent);
    item->setParentItem(&parent);
    prepare(item);
    component.completeCreate();
    return item;
}

void discard(QQuickItem &item)
{
    item.setVisible(false);
    item.setEnabled(false);
    item.deleteLater();
}

} // namespace velk::Layout
