/*
 * Turns the hotel's plain structs into trees of Value records, ready for the reply writer. Small
 * helpers fix the type name of an id, and the functions for guests, claimers and users build on
 * one shared person record, to which derived types append their own fields. Type names without a
 * prefix are put into the transfer namespace when written, so those from elsewhere must carry
 * their prefix here.
 */
#include "demo-hotel/Records.h"

namespace velk::demo {

namespace {

Value id(qint64 id)
{
    return Value::number(id, "xsd:long");
}

// The digits are the same as from id(), but the declared type is soapenc:long, the SOAP encoding's
// counterpart of xsd:long that may also be nil.
Value nillableId(qint64 id)
{
    return Value::number(id, "soapenc:long");
}

/// An OfPerson, or a record derived from it, with the fields that it adds.
Value ofPerson(const Person &person, const QString &type = "OfPerson", const Value::Fields &more = {})
{
    // The service prefix in the two array types is bound by the reply writer to the namespace of
    // the service that answers, so the same person record can travel from different services.
    Value::Fields fields{
        {"extensionNumbers", Value::nil("service:ArrayOf_soapenc_string")},
        {"personId", nillableId(person.id)},
        {"personName", Value::record("OfPersonName", {{"firstName", Value::text(person.firstName)},
                                                      {"lastName", Value::text(person.lastName)},
                                                      {"middleName", Value::text(nil)},
                                                      {"salutation", Value::text(person.salutation)},
                                                      {"title", Value::text(nil)}})},
        {"roomNumbers", Value::nil("service:ArrayOf_tns2_IdBean")},
        {"staffState", Value::number(0)},
        {"vipLevel", Value::text(person.vipLevel)},
    };
    // The added fields follow the shared ones: an OfGuestExtended has its identificationCode after
    // the vipLevel.
    fields.insert(fields.end(), more.begin(), more.end());
    return Value::record(type, std::move(fields));
}

} // namespace

Value idBeans(const QList<Choice> &choices)
{
    // An empty list yields an array without items rather than a nil.
    Value beans = Value::array("IdBean", {});
    for (const Choice &choice : choices) {
        // The code of a choice travels as the description of its bean.
        beans.items.push_back(Value::record("IdBean", {
                                                          {"description", Value::text(choice.code)},
                                                          {"id", id(choice.id)},
                                                          {"name", Value::text(choice.name)},
                                                      }));
    }
    return beans;
}

Value generalProperty(const QString &group, const Area &area)
{
    // The id and the value come from the area's service type, the property from the area itself.
    // The area's services are not part of this record.
    Value::Fields fields{
        {"generalPropertyId", nillableId(area.serviceType.id)},
        {"localizedProperty", Value::text(nil)},
        {"property", Value::text(area.property)},
        {"propertyGroup", Value::text(group)},
        {"value", Value::text(area.serviceType.name)},
    };
    // The explicit prefix keeps this type out of the transfer namespace.
    return Value::record("domain:GeneralProperty", std::move(fields));
}

Value ofOccupation(const Occupation &occupation)
{
    // The same guest goes out twice, as a plain OfGuest and as an OfGuestExtended; only the second
    // carries the guest code.
    Value::Fields fields{
        {"room", Value::text(occupation.room)},
        {"guest", ofPerson(occupation.guest, "OfGuest")},
        {"guestExt", ofPerson(occupation.guest, "OfGuestExtended",
                              {{"identificationCode", Value::text(occupation.guestCode)}})},
        {"reservationNo", Value::text(occupation.reservationNo)},
    };
    return Value::record("OfOccupation", std::move(fields));
}

Value ofPMSArticle(const Article &article)
{
    // Article 7 gets the number 7 and the id 100007. The qint64 operand makes the addition 64 bits
    // wide.
    Value::Fields fields{
        {"articleCode", Value::text(article.code)},
        {"articleName", Value::text(article.name)},
        {"articleNumber", Value::number(article.number, "soapenc:int")},
        // Unlike the number, so that a posting of the id is refused.
        {"id", nillableId(article.number + qint64(100000))},
    };
    return Value::record("OfPMSArticle", std::move(fields));
}

Value ofRoom(const Room &room)
{
    Value::Fields fields{
        {"bookable", Value::flag(room.bookable)},
        {"roomId", nillableId(room.id)},
        {"roomNumber", Value::text(room.name)},
        {"state", Value::number(room.status)},
    };
    return Value::record("OfRoom", std::move(fields));
}

Value ofServiceRequest(const Task &task)
{
    // An unclaimed task still has the claimerPerson field, as a nil of the type OfPerson. A task
    // without a runner carries the staffId -1, which is Task::nobody.
    Value::Fields fields{
        {"acceptTimeout", Value::number(120)},
        {"claimerPerson", task.claimer ? ofPerson(*task.claimer) : Value::nil("OfPerson")},
        {"departmentName", Value::text(task.department)},
        {"details", Value::text(task.details)},
        {"modifiedAt", Value::time(task.modifiedAt)},
        {"roomNumber", Value::text(task.room)},
        {"scheduledAt", Value::time(task.scheduledAt)},
        {"sendable", Value::flag(true)},
        {"serviceRequestItemId", id(task.id)},
        {"serviceText", Value::text(task.serviceText)},
        {"serviceTimeout", Value::number(900)},
        {"serviceType", Value::text(task.serviceType)},
        {"staffId", id(task.staffId)},
        {"state", Value::number(task.state)},
        {"taskNumber", Value::text("T-" + QString::number(task.id))},
    };
    return Value::record("OfServiceRequest", std::move(fields));
}

Value ofUser(const Runner &runner)
{
    // Rights are bare names, so they get ids by position, counted from 1: two rights become the
    // beans 1 and 2.
    QList<Choice> granted;
    for (const QString &right : runner.rights)
        granted.append({granted.size() + 1, right});
    // Only the item type declared by the array changes below; the beans in it keep theirs.
    Value rights = idBeans(granted);
    // The schema leaves this array's item type open.
    rights.type = "xsd:anyType";
    return ofPerson(runner.person, "OfUser",
                    {{"preferredLanguage", Value::text(runner.language)},
                     {"rights", rights},
                     {"roleName", Value::text("Runner")}});
}

} // namespace velk::demo
