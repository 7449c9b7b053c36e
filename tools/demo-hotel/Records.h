#pragma once

#include "demo-hotel/HotelData.h"
#include "demo-hotel/Value.h"

namespace velk::demo {

// The hotel's data as the records that travel. Fields that the hotel has no use for are left out.

Value idBeans(const QList<Choice> &choices);
Value generalProperty(const QString &group, const Area &area);
Value ofOccupation(const Occupation &occupation);
Value ofPMSArticle(const Article &article);
Value ofRoom(const Room &room);
Value ofServiceRequest(const Task &task);
Value ofUser(const Runner &runner);

} // namespace velk::demo
