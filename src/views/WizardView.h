#pragma once

#include "chains/Chain.h"
#include "components/Layout.h"
#include "renderer/LocationSelectTaskItemClass.h"
#include "views/LocalisableView.h"

#include <chrono>

namespace velk {

/// The frame of every wizard: pages that move only by Back and Next, with Finish on the last.
/// A wizard says its pages and what Finish does.
class WizardView : public velk::LocalisableView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QQmlListProperty<velk::WizardPage> pages READ pages NOTIFY pagesChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    Q_PROPERTY(bool requestUnderWay READ requestUnderWay NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY changed)
    Q_PROPERTY(QString forwardLabel READ forwardLabel NOTIFY changed)
    Q_PROPERTY(bool searchShown READ searchShown NOTIFY changed)
    Q_PROPERTY(bool numericSearch READ numericSearch CONSTANT)

public:
    WizardView();

    QQmlListProperty<WizardPage> pages() { return {this, &m_pages}; }
    int currentIndex() const { return m_currentIndex; }
    /// Until its own request is answered a wizard takes no input, even if the back key has closed the busy
    /// box. A second tap on Finish would charge a guest twice.
    bool requestUnderWay() const { return m_requestUnderWay; }
    bool canGoBack() const { return !m_requestUnderWay && m_currentIndex > 0; }
    bool canGoForward() const;
    QString forwardLabel() const;
    bool searchShown() const { return searchablePage(); }
    bool numericSearch() const { return app.settings.locationSearchDefKeyboard == 0; }

    /// A tap on the button bar, whose first button is Back.
    Q_INVOKABLE void btnHandler2(const QString &buttonId);
    Q_INVOKABLE void searchLocation(const QString &text);

signals:
    void pagesChanged();
    void changed();

protected:
    /// Sets the title and adds the first pages.
    virtual void build() = 0;
    /// Next, on any page but the last.
    virtual void goForward() { moveTo(m_currentIndex + 1); }
    virtual void doFinishWizard() = 0;
    /// The result box of Finish has been closed. By default the wizard stays only after an error.
    virtual void onResultBoxRemoved(bool hadError);

    /// Adds a page at `index`, by default after the others.
    template <class Page>
    Page &addPage(const QString &titleKey, qsizetype index = -1,
                  const std::function<void(Page &)> &prepare = {})
    {
        Page &page = Layout::create<Page>(QString("Renderer/") + Page::layout, *this, [&](Page &page) {
            page.title = strings().getText(titleKey);
            if (prepare)
                prepare(page);
        });
        insertPage(page, index);
        return page;
    }

    void removePage(WizardPage *page);
    WizardPage *currentPage() const { return m_pages.value(m_currentIndex); }
    void moveTo(int index);
    void moveTo(WizardPage *page) { moveTo(int(m_pages.indexOf(page))); }

    /// A chain for a request of the wizard's own.
    template <class C>
    C &createRequest(auto onComplete)
    {
        setRequestUnderWay(true);
        return Chain::create<C>(this, [this, onComplete](const auto &event) {
            setRequestUnderWay(false);
            if (isActive())
                onComplete(event);
        });
    }

    /// The chain for Finish. Its outcome is shown even if the wizard has been left by then.
    template <class C>
    C &createFinish()
    {
        setRequestUnderWay(true);
        return Chain::create<C>(&app, [wizard = QPointer(this)](const auto &event) {
            showResult(wizard, event.error, event.result);
        });
    }

    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;

private:
    void onViewActivate() final;
    void insertPage(WizardPage &page, qsizetype index);
    bool isOnLastPage() const { return m_currentIndex == m_pages.size() - 1; }
    LocationSelectTaskItemClass *searchablePage() const;
    void setRequestUnderWay(bool underWay);
    static void showResult(WizardView *wizard, std::optional<Error> error, std::optional<Status> status);

    QList<WizardPage *> m_pages;
    int m_currentIndex = -1;
    bool m_requestUnderWay = false;
    std::chrono::steady_clock::time_point m_pageChanged; ///< On the device's steady clock.
};

} // namespace velk
