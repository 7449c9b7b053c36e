#include "renderer/ListPage.h"

#include "components/QuestionBoxClass.h"

namespace velk {

void ListPage::classBegin()
{
    WizardPage::classBegin();
    // list() is virtual, so connecting waits until the derived page is fully constructed.
    connect(list(), &SelectionList::selectedIndexChanged, this, [this] {
        m_hasSelection = list()->hasSelection();
        emit changed();
    });
}

void ListPage::arrive()
{
    // The flag is set before load() runs, so that a forgetLoad() during the load is not
    // overwritten.
    if (!std::exchange(m_isLoaded, true))
        load();
}

void ListPage::askToRefresh()
{
    QuestionBoxClass::ask(strings().getText("global.update.online")).whenAccepted(this, [this] {
        refresh();
    });
}

void ListPage::countLoad(int step)
{
    m_loads += step;
    emit changed();
}

} // namespace velk
