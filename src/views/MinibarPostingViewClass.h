#pragma once

#include "renderer/DetailsSelectTaskItemClass.h"
#include "renderer/PMSArticleSelectTaskItemClass.h"
#include "renderer/SimpleSelectTaskItemClass.h"
#include "views/WizardView.h"

namespace velk {

/// The wizard that posts minibar consumption: the room, the guest if there is a choice, the article and the
/// quantity. After a posting it offers another for the same room and guest.
class MinibarPostingViewClass : public velk::WizardView
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Like "Dr Brown, Ann". A missing part is left out with its comma.
    static QString formatGuestName(const OfOccupation &occupation);

private:
    void build() override;
    void goForward() override;
    void doFinishWizard() override;
    void onResultBoxRemoved(bool hadError) override;

    void onGetOccupationsComplete(const Ref<ArrayOf_tns2_OfOccupation> &occupations);
    void setGuests(const QList<StringDisplayObject> &guests);
    void askToGoOn(const QString &questionKey, std::function<void()> onYes);

    LocationSelectTaskItemClass *m_location = nullptr;
    SimpleSelectTaskItemClass *m_guest = nullptr; ///< Only while there are several guests to choose from.
    PMSArticleSelectTaskItemClass *m_article = nullptr;
    DetailsSelectTaskItemClass *m_amount = nullptr;
    /// Who can be charged in the room looked up last; nobody when the posting goes to the room itself.
    QList<StringDisplayObject> m_guests;
};

} // namespace velk
