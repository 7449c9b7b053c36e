#pragma once

#include <QString>

namespace velk {

/// Something that happened, told to the listeners of its type by an EventDispatcher.
class Event
{
public:
    explicit Event(QString type) : m_type(std::move(type)) {}
    virtual ~Event() = default;

    const QString &type() const { return m_type; }

private:
    QString m_type;
};

} // namespace velk
