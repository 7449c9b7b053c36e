#include "components/ViewNavigator.h"

#include "components/Layout.h"

namespace velk {

ViewNavigator::ViewNavigator(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

void ViewNavigator::pushView(const QString &layout, std::any data)
{
    m_stack.push_back({layout, std::move(data)});
    showTop();
}

void ViewNavigator::replaceView(const QString &layout, std::any data)
{
    m_stack.pop_back();
    pushView(layout, std::move(data));
}

void ViewNavigator::setFirstView(const QString &layout, std::any data)
{
    m_stack.clear();
    pushView(layout, std::move(data));
}

void ViewNavigator::popView()
{
    popTo(length() - 1);
}

void ViewNavigator::popToFirstView()
{
    popTo(1);
}

void ViewNavigator::popTo(qsizetype newLength)
{
    if (newLength < 1 || newLength >= length())
        return;
    m_stack.resize(newLength);
    showTop();
}

void ViewNavigator::showTop()
{
    setViewMenuOpen(false);
    if (View *left = std::exchange(m_activeView, nullptr)) {
        left->onRemove();
        Layout::discard(*left);
    }

    m_activeView = &Layout::create<View>(m_stack.back().layout, *this, [this](View &view) {
        view.m_navigator = this;
        view.m_viewData = m_stack.back().data;
        view.setSize(size());
    });
    emit activeViewChanged();
    setFocus(true);
    m_activeView->setFocus(true);
    m_activeView->onViewActivate();
}

void ViewNavigator::goBack()
{
    if (m_viewMenuOpen)
        setViewMenuOpen(false);
    else
        popView();
}

void ViewNavigator::setViewMenuOpen(bool open)
{
    open = open && m_activeView && !m_activeView->viewMenuItems().isEmpty();
    if (std::exchange(m_viewMenuOpen, open) == open)
        return;
    emit viewMenuOpenChanged();
    if (!open)
        setFocus(true);
}

void ViewNavigator::chooseViewMenuItem(const QString &id)
{
    setViewMenuOpen(false);
    m_activeView->onItemClick(id);
}

void ViewNavigator::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_activeView)
        m_activeView->setSize(size());
}

} // namespace velk
