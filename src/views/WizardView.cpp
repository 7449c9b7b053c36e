#include "views/WizardView.h"

#include "components/MessageBoxClass.h"
#include "platform/Device.h"
#include "soap/ServiceFault.h"
#include "views/Outcome.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace velk {

namespace {

bool isInButtonBar(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (item->objectName() == "btnOk" || item->objectName() == "btnCancel")
            return true;
    }
    return false;
}

} // namespace

WizardView::WizardView()
{
    setFiltersChildMouseEvents(true);
}

void WizardView::onViewActivate()
{
    build();
    moveTo(0);
}

bool WizardView::canGoForward() const
{
    return !m_requestUnderWay && currentPage() && currentPage()->isComplete();
}

QString WizardView::forwardLabel() const
{
    return strings().getText(isOnLastPage() ? "admin.imexport.finish" : "reporting.viewer.tooltip.next.page");
}

void WizardView::btnHandler2(const QString &buttonId)
{
    QGuiApplication::inputMethod()->commit(); // a soft keyboard may still hold the last word
    if (buttonId == "btnOk") {
        if (canGoBack())
            moveTo(m_currentIndex - 1);
    } else if (canGoForward()) {
        isOnLastPage() ? doFinishWizard() : goForward();
    }
}

bool WizardView::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    // The second tap of a double tap that has changed the page would land on the next page, on a Finish
    // that the runner has not seen, say. A key is pressed on purpose, and is no such tail.
    const QEvent::Type type = event->type();
    const bool pressed =
        type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::TouchBegin;
    const std::chrono::milliseconds interval(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    return pressed && isInButtonBar(item) && Device::current().steadyNow() < m_pageChanged + interval;
}

void WizardView::searchLocation(const QString &text)
{
    if (auto *page = searchablePage())
        page->searchLocation(text);
}

LocationSelectTaskItemClass *WizardView::searchablePage() const
{
    auto *page = qobject_cast<LocationSelectTaskItemClass *>(currentPage());
    return page && page->isSearchable() ? page : nullptr;
}

void WizardView::insertPage(WizardPage &page, qsizetype index)
{
    m_pages.insert(index < 0 ? m_pages.size() : index, &page);
    connect(&page, &WizardPage::changed, this, &WizardView::changed);
    emit pagesChanged();
}

void WizardView::removePage(WizardPage *page)
{
    if (!m_pages.removeOne(page))
        return;
    emit pagesChanged();
    Layout::discard(*page);
}

void WizardView::moveTo(int index)
{
    m_currentIndex = index;
    m_pageChanged = Device::current().steadyNow();
    emit changed();             // the page must take input before it can take the focus
    navigator().setFocus(true); // from the search field, but not from a box that is open
    currentPage()->arrive();
    emit changed();
}

void WizardView::setRequestUnderWay(bool underWay)
{
    m_requestUnderWay = underWay;
    emit changed();
}

void WizardView::showResult(WizardView *wizard, std::optional<Error> error, std::optional<Status> status)
{
    // An answer without a status says neither yes nor no: the request may have been carried out.
    if (!error && !status)
        error = strings().translated(ServiceFault::undecodable("it holds no status")).toError();
    auto &box =
        MessageBoxClass::open(strings().getText("information.title"), outcomeText(error, status.value_or(0)));
    if (!wizard)
        return;
    connect(&box, &MessageBoxClass::removed, wizard, [wizard, hadError = error.has_value()] {
        wizard->setRequestUnderWay(false);
        if (wizard->isActive())
            wizard->onResultBoxRemoved(hadError);
    });
}

void WizardView::onResultBoxRemoved(bool hadError)
{
    if (!hadError)
        close();
}

} // namespace velk
