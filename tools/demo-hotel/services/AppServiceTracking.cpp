/*
 * Supplies the choices for service requests: types, satisfactions, compensations and the options
 * of form fields. Everything is read from the hotel's data and returned as lists of id beans;
 * nothing is changed.
 */
#include "demo-hotel/DemoHotel.h"
#include "demo-hotel/Records.h"
#include "demo-hotel/services/Service.h"

namespace velk::demo {

namespace {

Value getTypes(DemoHotel &hotel, const QStringList &)
{
    QList<Choice> types;
    for (const Area &area : hotel.data().areas)
        types.append(area.serviceType);
    return idBeans(types);
}

Value getServiceRequestSatisfactions(DemoHotel &hotel, const QStringList &)
{
    return idBeans(hotel.data().satisfactions);
}

Value getServiceRequestCompensations(DemoHotel &hotel, const QStringList &)
{
    return idBeans(hotel.data().compensations);
}

/// One list of options for each field code that is asked for, and nil for the others.
Value getAssignedToFieldOptions(DemoHotel &hotel, const QStringList &in)
{
    // The values serve both as the codes in the request and as positions in the answer. The char
    // type lets them be searched for directly in the decoded bytes.
    enum Field : char { Department, SubDepartment, Name, ServiceType, ServiceText };
    // Each decoded byte is one field code: AwQ= holds the bytes 3 and 4 and so asks for
    // ServiceType and ServiceText. A nil asks for nothing, which makes all the entries nil.
    const QByteArray wanted = in[0] == nil ? QByteArray() : QByteArray::fromBase64(in[0].toLatin1());
    const qint64 serviceTypeId = in[4].toLongLong();

    QList<Choice> services;
    for (const Area &area : hotel.data().areas) {
        // -1 collects the services of all types; an id that no area has leaves the list empty.
        if (serviceTypeId == -1 || serviceTypeId == area.serviceType.id)
            services += area.services;
    }

    // The answer has five entries whatever was asked for, so that a field is found at its code.
    // Fields without options here start as empty lists, which differ from the nil of a field that
    // was not wanted.
    std::vector<Value> options(ServiceText + 1, idBeans({}));
    options[ServiceType] = getTypes(hotel, {});
    options[ServiceText] = idBeans(services);
    for (const Field field : {Department, SubDepartment, Name, ServiceType, ServiceText}) {
        if (!wanted.contains(field))
            options[field] = Value::nil("IdBean");
    }
    return Value::array("IdBean[]", std::move(options));
}

} // namespace

Service appServiceTracking()
{
    using enum Part;
    return {
        "/qarn_str/services/AppServiceTracking",
        "qarn:str",
        {
            {"getTypes", {}, getTypes},
            {"getServiceRequestSatisfactions", {}, getServiceRequestSatisfactions},
            {"getServiceRequestCompensations", {}, getServiceRequestCompensations},
            {"getAssignedToFieldOptions", {Base64, Long, Long, Long, Long, Long}, getAssignedToFieldOptions},
        }};
}

} // namespace velk::demo
