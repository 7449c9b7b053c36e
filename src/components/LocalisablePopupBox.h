#pragma once

#include "components/Layout.h"
#include "components/PopUpLayer.h"
#include "util/LocalisationStrings.h"

namespace velk {

/// The base of every modal box. A box is used once: its opener waits for removed(), then reads its fields.
class LocalisablePopupBox : public QQuickItem, public LocalisationStrings
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QString titleText MEMBER titleText CONSTANT)

public:
    explicit LocalisablePopupBox(QQuickItem *parent = nullptr);

    QString titleText;
    bool result = false; ///< True only when the box was confirmed; the back key leaves it false.

    /// Does nothing on a box that has been closed already.
    void close();
    Q_INVOKABLE void accept();
    /// Closes the box for a tap on its button bar, whose first button confirms.
    Q_INVOKABLE void answer(const QString &buttonId);

    /// Which of several open boxes the back key closes.
    virtual int keyPriority() const { return 1000; }

    /// Calls `action` when the box is confirmed. Should `asker` be destroyed first, the box goes with it:
    /// nobody would act on the answer.
    void whenAccepted(const QObject *asker, std::function<void()> action);

signals:
    void removed();

protected:
    template <class Box>
    static Box &create(const QString &layout, const std::function<void(Box &)> &prepare)
    {
        Box &box = Layout::create("Components/" + layout, PopUpLayer::current(), prepare);
        PopUpLayer::current().add(box);
        return box;
    }
};

} // namespace velk
