#pragma once

#include "components/View.h"

#include <vector>

namespace velk {

/// The view stack and its view menu. Screens are named by their layouts, as Layout::create() takes them.
class ViewNavigator : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velk::View *activeView READ activeView NOTIFY activeViewChanged)
    Q_PROPERTY(bool viewMenuOpen READ viewMenuOpen WRITE setViewMenuOpen NOTIFY viewMenuOpenChanged)

public:
    explicit ViewNavigator(QQuickItem *parent = nullptr);

    View *activeView() const { return m_activeView; }
    qsizetype length() const { return std::ssize(m_stack); }

    void pushView(const QString &layout, std::any data = {});
    void replaceView(const QString &layout, std::any data = {});
    /// Makes a screen the bottom of the stack, and the only one on it.
    void setFirstView(const QString &layout, std::any data = {});
    /// The first view is never popped.
    void popView();
    Q_INVOKABLE void popToFirstView();

    /// The back key: closes the view menu, or else pops.
    void goBack();

    bool viewMenuOpen() const { return m_viewMenuOpen; }
    /// A screen without menu items has no menu to open.
    void setViewMenuOpen(bool open);
    Q_INVOKABLE void toggleViewMenu() { setViewMenuOpen(!m_viewMenuOpen); }
    Q_INVOKABLE void chooseViewMenuItem(const QString &id);

signals:
    void activeViewChanged();
    void viewMenuOpenChanged();
    void actionBarClick();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    struct Entry {
        QString layout;
        std::any data;
    };

    void popTo(qsizetype length);
    void showTop();

    std::vector<Entry> m_stack;
    View *m_activeView = nullptr;
    bool m_viewMenuOpen = false;
};

} // namespace velk
