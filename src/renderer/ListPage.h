#pragma once

#include "chains/Chain.h"
#include "components/RowList.h"
#include "renderer/WizardPage.h"

namespace velk {

/// A wizard page on which the runner picks one row of a list.
class ListPage : public velk::WizardPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(velk::SelectionList *list READ list CONSTANT)

public:
    virtual SelectionList *list() = 0;

    void arrive() override;
    /// A page is not left behind while it waits for rows, which would change its selection unseen.
    bool isComplete() const override { return m_hasSelection && m_loads == 0; }

    /// The refresh button: asks, then reloads from the server.
    Q_INVOKABLE void askToRefresh();

protected:
    /// Gets the page's first rows, at its first arrival.
    virtual void load() { refresh(); }
    virtual void refresh() {}
    /// Has the next arrival load() again.
    void forgetLoad() { m_isLoaded = false; }

    /// A chain that fetches rows for this page.
    template <class C>
    C &createChain(auto onComplete)
    {
        countLoad(+1);
        return Chain::create<C>(this, [this, onComplete](const typename C::Completion &event) {
            onComplete(event);
            countLoad(-1);
        });
    }

    void classBegin() override;

private:
    void countLoad(int step);

    bool m_isLoaded = false;
    bool m_hasSelection = false;
    int m_loads = 0;
};

} // namespace velk
