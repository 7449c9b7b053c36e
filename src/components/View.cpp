#include "components/View.h"

#include "components/ViewNavigator.h"

namespace velk {

View::View(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

void View::setTitle(const QString &title)
{
    m_title = title;
    emit titleChanged();
}

bool View::isActive() const
{
    return m_navigator->activeView() == this;
}

void View::close()
{
    if (isActive())
        m_navigator->popView();
}

} // namespace velk
