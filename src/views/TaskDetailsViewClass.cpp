/*
 * Lists one task's fields as fixed rows, with a status row among them that can change the task.
 * The choices of that row are the states that may follow the current one. A pick opens a comment
 * box, and accepting the box sends a chain chosen by work area, which for complaints also carries
 * satisfaction and compensation. The chain's answer leads back to refreshStatusItem(), which sets
 * the row up for the new state.
 */
#include "views/TaskDetailsViewClass.h"

#include "components/MultiLineInputQueryClass.h"
#include "components/SettingsItemSimpleClass.h"
#include "renderer/TaskTexts.h"
#include "util/Constants.h"
#include "util/Helper.h"
#include "util/Replies.h"
#include "views/ViewData.h"

namespace velk {
namespace {

// A submitted task can be accepted or rejected, and an accepted one done or rejected. Other states
// yield an empty list, which makes refreshStatusItem() lock the row.
QList<Choice> nextStates(int state)
{
    const auto choice = [](const char *key, int next) {
        return Choice{Localisation::getInstance().getText(key), next};
    };
    const Choice reject = choice("pda.w35", Constants::SERVICEREQUESTITEM_STATE_REJECTED);
    switch (state) {
    case Constants::SERVICEREQUESTITEM_STATE_SUBMITTED:
        return {choice("pda.w8", Constants::SERVICEREQUESTITEM_STATE_ACCEPTED), reject};
    case Constants::SERVICEREQUESTITEM_STATE_ACCEPTED:
        return {choice("pda.w9", Constants::SERVICEREQUESTITEM_STATE_DONE), reject};
    default:
        return {};
    }
}

/// A row of the comment box that offers "none" and then each of `options`.
SettingsItemSelectClass &addExtraRow(MultiLineInputQueryClass &box, const QString &titleKey,
                                     const Ref<ArrayOf_tns2_IdBean> &options)
{
    const Choice none{box.strings().getText("reporting.common.none"), -1};
    auto &row = SettingsItem::add<SettingsItemSelectClass>(box.additionalGroup(), titleKey, none.label);
    // A row left untouched reports -1, the same as picking "none".
    row.realValue = none.value;
    row.choices = {none};
    for (const IdBean &option : recordsOf(options))
        row.choices.append({option.name.value_or(""), option.id});
    return row;
}

} // namespace

void TaskDetailsViewClass::onViewActivate()
{
    // The screen must have been opened with TaskDetailsData. The flag and the id are kept in
    // members because they are needed after this method has returned.
    const auto &[readOnly, task] = *viewData<TaskDetailsData>();
    m_readOnly = readOnly;
    m_taskId = task.serviceRequestItemId;
    setTitle(strings().getText("stapp.task.details"));

    QQuickItem &group = *Helper::findChild(this, "itemsGroup");
    const auto addRow = [&](const char *titleKey, const QString &value) {
        SettingsItem::add<SettingsItemSimpleClass>(group, titleKey, value).setClickable(false);
    };
    addRow("global.initiator", TaskTexts::initiator(task));
    addRow("global.location", TaskTexts::location(task));
    // Created here to take its place among the other rows; its text and choices follow in
    // refreshStatusItem() below.
    m_statusItem = &SettingsItem::add<SettingsItemSelectClass>(group, "global.status");
    addRow("str.new.assignedtitle", TaskTexts::assignee(task));
    addRow("dtb.str.label.vip", TaskTexts::vipLevel(task));
    addRow("str.service.status.created", TaskTexts::created(task));
    addRow("pda.w30", TaskTexts::modified(task));
    SettingsItem::add<SettingsItemSimpleScrollClass>(group, "global.details", TaskTexts::details(task))
        .setClickable(false);

    // The row must not take over the picked label itself, since the user may still cancel the
    // comment box or the server may refuse.
    m_statusItem->setValueOnListSelect = false;
    connect(m_statusItem, &SettingsItemSelectClass::listClosed, this,
            &TaskDetailsViewClass::onStatusItemSelected);
    refreshStatusItem(task.state);
}

void TaskDetailsViewClass::refreshStatusItem(int state)
{
    m_statusItem->setValue(TaskTexts::getTaskStatusString(state));
    m_statusItem->choices = nextStates(state);
    m_statusItem->setClickable(!m_readOnly && !m_statusItem->choices.isEmpty());
}

template <class C>
C &TaskDetailsViewClass::createChange(int status, const QString &comment)
{
    // Any result but 0 leaves the old state and its choices in place, so the change can be tried
    // again. After a submitted task is accepted, the row offers done and rejected.
    auto &chain = Chain::create<C>(this, [this, status](const auto &event) {
        if (event.result == 0)
            refreshStatusItem(status);
    });
    chain.staffId = app.staffId();
    chain.taskId = m_taskId;
    chain.status = status;
    chain.comment = comment;
    return chain;
}

void TaskDetailsViewClass::onStatusItemSelected(const Choice &picked)
{
    if (!app.loggedIn)
        return;
    const int status = int(picked.value);
    auto &box = MultiLineInputQueryClass::open(strings().getText("pda.w64") + ' ' + picked.label,
                                               strings().getText("guestconsole.survey.comment"));
    if (m_area != Area::Complaints) {
        box.whenAccepted(this, [this, &box, status] {
            createChange<ChainChangeTaskStatus>(status, box.value).changeTaskStatus();
        });
        return;
    }

    auto &satisfaction =
        addExtraRow(box, "reporting.mis.type.serviceSatisfaction.title", app.strSatisfactions);
    auto &compensation = addExtraRow(box, "global.compensation", app.strCompensations);
    // The extra rows are read on acceptance, not when the box opens, so the ids are those last
    // picked.
    box.whenAccepted(this, [this, &box, &satisfaction, &compensation, status] {
        auto &chain = createChange<ChainChangeTaskStatus3>(status, box.value);
        chain.satisfactionId = satisfaction.realValue;
        chain.compensationId = compensation.realValue;
        chain.changeTaskStatus3();
    });
}

} // namespace velk
