#pragma once

#include <QAbstractListModel>
#include <QQuickItem>

namespace velk {

/// The model behind a DataList: rows, of which at most one is selected. RowList supplies the rows.
class SelectionList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QQuickItem *view MEMBER m_view NOTIFY viewChanged)

public:
    int selectedIndex() const { return m_selectedIndex; }
    bool hasSelection() const { return m_selectedIndex != -1; }

    /// An index without a row clears the selection.
    void select(int index);

    /// The runner's own choice of a row, by tap or key.
    Q_INVOKABLE void pick(int index);

    /// Brings the selected row, if there is one, to the top of the view.
    void scrollToSelection();

signals:
    void selectedIndexChanged();
    void viewChanged();
    void picked();
    /// Asks the view to scroll just far enough to show the selected row.
    void revealSelection();

private:
    int m_selectedIndex = -1;
    QPointer<QQuickItem> m_view;
};

} // namespace velk
