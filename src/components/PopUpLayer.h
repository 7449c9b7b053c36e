#pragma once

#include <QQuickItem>

namespace velk {

class LocalisablePopupBox;

/// The layer above the screens in which the modal boxes stand, the newest on top. Only that one takes input.
class PopUpLayer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool blocking READ blocking NOTIFY boxesChanged)

public:
    explicit PopUpLayer(QQuickItem *parent = nullptr);
    ~PopUpLayer() override;

    /// The running application's layer.
    static PopUpLayer &current();

    /// The open boxes, the oldest first.
    const QList<LocalisablePopupBox *> &boxes() const { return m_boxes; }
    bool blocking() const { return !m_boxes.isEmpty(); }

    void add(LocalisablePopupBox &box);
    /// False if the box was not open.
    bool remove(LocalisablePopupBox &box);

    /// The back key: closes the box of the highest key priority, and among equals the one opened first.
    void goBack();

signals:
    void boxesChanged();

private:
    void restack();

    QList<LocalisablePopupBox *> m_boxes;
};

} // namespace velk
