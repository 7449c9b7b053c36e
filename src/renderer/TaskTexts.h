#pragma once

#include "service/common/Records.h"

/// What the task row and the task details show of a task. Whatever is missing shows as empty.
namespace velk::TaskTexts {

/// A state without a text shows as its number.
QString getTaskStatusString(int state);

QString status(const OfServiceRequest &task);
/// The name of the theme's tone for the task's state.
QString statusTone(const OfServiceRequest &task);
QString location(const OfServiceRequest &task);
QString description(const OfServiceRequest &task);
QString details(const OfServiceRequest &task);
QString initiator(const OfServiceRequest &task);
QString vipLevel(const OfServiceRequest &task);
QString assignee(const OfServiceRequest &task);
QString created(const OfServiceRequest &task);
QString modified(const OfServiceRequest &task);

} // namespace velk::TaskTexts
