#include "renderer/TaskTexts.h"

#include "util/AppBase.h"
#include "util/Constants.h"
#include "util/Helper.h"
#include "util/Localisation.h"

namespace velk::TaskTexts {
namespace {

Localisation &strings()
{
    return Localisation::getInstance();
}

} // namespace

QString getTaskStatusString(int state)
{
    if (state == Unset<int>)
        return {};
    const auto &keys = Constants::serviceRequestStatusString;
    return state >= 0 && state < std::ssize(keys) ? strings().getText(keys[state]) : QString::number(state);
}

QString status(const OfServiceRequest &task)
{
    return getTaskStatusString(task.state);
}

QString statusTone(const OfServiceRequest &task)
{
    if (task.state == Constants::SERVICEREQUESTITEM_STATE_SUBMITTED)
        return "amber";
    return task.state == Constants::SERVICEREQUESTITEM_STATE_ACCEPTED ? "green" : "neutral";
}

QString location(const OfServiceRequest &task)
{
    return task.roomNumber.value_or("");
}

QString description(const OfServiceRequest &task)
{
    return Helper::joinPresent({task.serviceText, task.details}, " - ").simplified();
}

QString details(const OfServiceRequest &task)
{
    return Helper::joinPresent({task.serviceText, task.details}, "\n\n");
}

QString initiator(const OfServiceRequest &task)
{
    return task.claimerPerson ? Helper::getPersonName(task.claimerPerson->personName).value_or("") : "";
}

QString vipLevel(const OfServiceRequest &task)
{
    return task.claimerPerson ? task.claimerPerson->vipLevel.value_or("0") : "";
}

QString assignee(const OfServiceRequest &task)
{
    const AppBase &app = AppBase::current();
    if (task.staffId == -1)
        return task.departmentName.value_or("");
    if (task.staffId == app.staffId())
        return strings().getText("str.to.me") + " (" + app.loggedInData->username.value_or("") + ')';
    return strings().getText("str.claimer.status.unknown");
}

QString created(const OfServiceRequest &task)
{
    return Helper::formatDateTime(task.scheduledAt, strings().dateTimeFormat());
}

QString modified(const OfServiceRequest &task)
{
    return Helper::formatDateTime(task.modifiedAt, strings().dateTimeFormat());
}

} // namespace velk::TaskTexts
