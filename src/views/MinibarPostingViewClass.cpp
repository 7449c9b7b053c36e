/*
 * Runs the minibar wizard, which starts with the pages for location, article and amount. Leaving
 * the location page looks up who occupies the room, and the reply decides in setGuests() whether a
 * guest page is put in between. doFinishWizard() posts from the pages and m_guests, and when the
 * result box goes, the user is asked whether to post more.
 */
#include "views/MinibarPostingViewClass.h"

#include "chains/resman/ResManChains.h"
#include "components/QuestionBoxClass.h"
#include "util/Constants.h"
#include "util/Helper.h"
#include "util/Replies.h"

namespace velk {
namespace {

/// None unless the text is a whole number from 1 that the wire can carry.
std::optional<int> toQuantity(const QString &text)
{
    if (!Helper::isNumeric(text))
        return {};
    const double number = *Helper::toNumber(text);
    // "3" gives 3, while "0", "2.5" and "3000000000" give none, the last being above the int
    // maximum of 2147483647. The range must be tested before the cast, since converting a double
    // that does not fit an int is undefined.
    if (number < 1 || number > std::numeric_limits<int>::max() || number != std::floor(number))
        return {};
    return int(number);
}

} // namespace

QString MinibarPostingViewClass::formatGuestName(const OfOccupation &occupation)
{
    const Ref<OfPersonName> name = occupation.guest ? occupation.guest->personName : nullptr;
    if (!name)
        return {};
    return Helper::joinPresent(
        {name->salutation, Helper::joinPresent({name->lastName, name->firstName}, ", ")}, " ");
}

void MinibarPostingViewClass::build()
{
    setTitle(strings().getText("mobile.inspect.minibar.title"));
    m_location = &addPage<LocationSelectTaskItemClass>("pda.w71");
    m_article = &addPage<PMSArticleSelectTaskItemClass>("velk.page.article");
    m_amount = &addPage<DetailsSelectTaskItemClass>("pda.w74", -1, [](auto &page) {
        page.numeric = true;
        // The same function checks the page and converts in doFinishWizard(), so a text accepted
        // here can be dereferenced there.
        page.accepts = [](const QString &text) { return toQuantity(text).has_value(); };
    });
}

void MinibarPostingViewClass::goForward()
{
    // Only the location page needs a lookup. The wizard then moves on from the reply and not from
    // here, and after an error it stays on this page.
    if (currentPage() != m_location)
        return WizardView::goForward();

    auto &chain = createRequest<ChainGetOccupationsByRoomId>([this](const auto &event) {
        if (!event.error)
            onGetOccupationsComplete(event.result);
    });
    chain.roomId = m_location->list()->selectedItem()->data;
    chain.getOccupationsByRoomId();
}

void MinibarPostingViewClass::onGetOccupationsComplete(const Ref<ArrayOf_tns2_OfOccupation> &occupations)
{
    // No list, or a list whose first entry is null, means that nobody is known in the room, and
    // the user decides whether to go on. An empty list is not this case and goes on without a
    // question.
    if (!occupations || (occupations->size() > 0 && !occupations->at(0))) {
        setGuests({});
        return askToGoOn("global.question.nooccupation", [this] { moveTo(m_article); });
    }

    QList<StringDisplayObject> guests;
    // With another posting type the list stays empty, and the posting carries no guest.
    if (app.settings.minibarPostingType == Constants::MINIBAR_POSTING_TYPE_GUEST) {
        for (const OfOccupation &occupation : recordsOf(occupations)) {
            guests.append({formatGuestName(occupation),
                           occupation.guestExt ? occupation.guestExt->identificationCode : std::nullopt,
                           occupation.reservationNo});
        }
    }
    setGuests(guests);
    WizardView::goForward();
}

// Keeps a guest page only where there is a choice: none or one guest removes it, two or more put
// it at index 1, after the location. m_guest becomes null together with the removal, so it never
// points to a removed page. If there was no page, removePage() receives null.
void MinibarPostingViewClass::setGuests(const QList<StringDisplayObject> &guests)
{
    m_guests = guests;
    if (guests.size() < 2)
        return removePage(std::exchange(m_guest, nullptr));
    if (!m_guest)
        m_guest = &addPage<SimpleSelectTaskItemClass>("global.selectguest", 1);
    m_guest->setRows(guests);
}

void MinibarPostingViewClass::doFinishWizard()
{
    auto &chain = createFinish<ChainPostConsumption2>();
    chain.staffId = app.staffId();
    chain.roomNumber = m_location->list()->selectedItem()->name;
    if (const auto number = m_article->list()->selectedItem()->articleNumber)
        chain.productNumber = QString::number(*number);
    chain.productAmount = *toQuantity(m_amount->value());
    if (!m_guests.isEmpty()) {
        // With a single guest there is no page, so that guest is taken from the list.
        const StringDisplayObject guest = m_guest ? *m_guest->list()->selectedItem() : m_guests.first();
        chain.guestNumber = guest.data;
        chain.reservationNumber = guest.data2;
    }
    chain.postConsumption2();
}

// Asks after a failed posting as well. Yes clears the article and the amount but leaves the
// location and guest pages alone.
void MinibarPostingViewClass::onResultBoxRemoved(bool)
{
    askToGoOn("pda.w75", [this] {
        m_article->list()->select(-1);
        m_amount->setValue({});
        moveTo(m_article);
    });
}

void MinibarPostingViewClass::askToGoOn(const QString &questionKey, std::function<void()> onYes)
{
    auto &question = QuestionBoxClass::ask(strings().getText(questionKey));
    question.whenAccepted(this, std::move(onYes));
    // A box that goes without a yes closes the whole wizard.
    connect(&question, &QuestionBoxClass::removed, this, [this, &question] {
        if (!question.result)
            close();
    });
}

} // namespace velk
