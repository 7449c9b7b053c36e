#pragma once

#include "demo-hotel/Value.h"

namespace velk::demo {

class DemoHotel;

/// The XML types that the operations take.
enum class Part { String, Int, Long, Double, Boolean, DateTime, Base64 };

/// What an operation that changes something returns: 0 when it did, else why it did not.
enum Outcome { Done, UnknownStaff, UnknownRoom, UnknownTask, UnknownItem, UnknownGuest, NotAllowed };

/// Makes an operation that returns an Outcome answer with its number.
template <auto operation>
Value asNumber(DemoHotel &hotel, const QStringList &in)
{
    return Value::number(operation(hotel, in));
}

/// One operation of a service. It is only run with arguments that fit its parts.
struct Operation {
    QString name;
    QList<Part> parts;
    Value (*run)(DemoHotel &hotel, const QStringList &in);
};

/// One of the hotel's SOAP services, with those of its operations that the client sends.
struct Service {
    QByteArray path;
    QString xmlNamespace;
    QList<Operation> operations;
};

Service appResourceManagement();
Service appServiceTracking();
Service guiClientController();
Service guiPdaController();

} // namespace velk::demo
