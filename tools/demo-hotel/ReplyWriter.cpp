/*
 * Writes SOAP envelopes, one per writer object. The constructor opens the envelope and its body,
 * then either reply() or fault() fills the body and closes the document. A reply is written in two
 * passes: accessors put simple content in place and queue a pointer to each value that is to be
 * referenced, and the queue is then written out as multiRef elements, growing while it is worked
 * through.
 */
#include "demo-hotel/ReplyWriter.h"

#include <QXmlStreamWriter>

namespace velk::demo {

namespace {

// OfRoom becomes transfer:OfRoom, while xsd:long stays as it is.
QString qualified(const QString &type)
{
    return type.contains(':') ? type : "transfer:" + type;
}

/// Writes one envelope.
class ReplyWriter
{
public:
    // The start tag of the body is left open, so that reply() can still add namespace declarations
    // to it.
    ReplyWriter()
    {
        m_xml.writeStartDocument();
        m_xml.writeStartElement("soapenv:Envelope");
        m_xml.writeAttribute("xmlns:soapenv", xmlns::soapenv);
        m_xml.writeAttribute("xmlns:xsd", xmlns::xsd);
        m_xml.writeAttribute("xmlns:xsi", xmlns::xsi);
        m_xml.writeStartElement("soapenv:Body");
    }

    QByteArray reply(const QString &operation, const Value &result, const QString &serviceNamespace,
                     const RecordNamespaces &recordNamespaces)
    {
        // These must precede the first child element, after which the body takes no more
        // attributes. The type names in the values rely on these prefixes.
        m_xml.writeAttribute("xmlns:soapenc", xmlns::soapenc);
        m_xml.writeAttribute("xmlns:service", serviceNamespace);
        m_xml.writeAttribute("xmlns:transfer", recordNamespaces.transferObject);
        m_xml.writeAttribute("xmlns:domain", recordNamespaces.domain);

        startEncoded("service:" + operation + "Response");
        writeAccessor(operation + "Return", result);
        // Closes the response element first, since the multiRef elements are its siblings. For a
        // room as the result, the return accessor refers to id0; writing id0 then queues bookable
        // as id1, roomId as id2 and state as id3, while roomNumber stands in place.
        m_xml.writeEndElement();
        // Writing a record adds the values of its fields to the list.
        for (qsizetype id = 0; id < m_referenced.size(); ++id)
            writeMultiRef(id, *m_referenced[id]);
        return finish();
    }

    QByteArray fault(const QString &code, const QString &text, const QString &detail)
    {
        m_xml.writeStartElement("soapenv:Fault");
        m_xml.writeTextElement("faultcode", code);
        m_xml.writeTextElement("faultstring", text);
        m_xml.writeTextElement("detail", detail);
        return finish();
    }

private:
    void startEncoded(const QString &name)
    {
        m_xml.writeStartElement(name);
        m_xml.writeAttribute("soapenv:encodingStyle", xmlns::soapenc);
    }

    void writeAccessor(const QString &name, const Value &value)
    {
        m_xml.writeStartElement(name);
        switch (value.kind) {
        case Value::Kind::Nil:
            m_xml.writeAttribute("xsi:type", qualified(value.type));
            m_xml.writeAttribute("xsi:nil", "true");
            break;
        case Value::Kind::Text:
            writeContent(value);
            break;
        case Value::Kind::Array:
            // Two beans give transfer:IdBean[2]. The items repeat the accessor's name.
            m_xml.writeAttribute("soapenc:arrayType",
                                 qualified(value.type) + '[' + QString::number(value.items.size()) + ']');
            m_xml.writeAttribute("xsi:type", "soapenc:Array");
            for (const Value &item : value.items)
                writeAccessor(name, item);
            break;
        case Value::Kind::Primitive:
        case Value::Kind::Record:
            // The size before the append is the index that the value is about to get, and reply()
            // uses that index as its id. Both lines must stay in this order.
            m_xml.writeAttribute("href", "#id" + QString::number(m_referenced.size()));
            // Only the address is kept, so the whole result must stay alive and unchanged until
            // reply() returns.
            m_referenced.append(&value);
            break;
        }
        m_xml.writeEndElement();
    }

    void writeMultiRef(qsizetype id, const Value &value)
    {
        startEncoded("multiRef");
        m_xml.writeAttribute("id", "id" + QString::number(id));
        m_xml.writeAttribute("soapenc:root", "0");
        writeContent(value);
        m_xml.writeEndElement();
    }

    void writeContent(const Value &value)
    {
        m_xml.writeAttribute("xsi:type", qualified(value.type));
        m_xml.writeCharacters(value.content);
        for (const auto &[name, field] : value.fields)
            writeAccessor(name, field);
    }

    QByteArray finish()
    {
        // Also closes the elements that are still open, such as the body and the envelope.
        m_xml.writeEndDocument();
        return m_bytes;
    }

    // Declared before the stream writer, which is constructed with its address.
    QByteArray m_bytes;
    QXmlStreamWriter m_xml{&m_bytes};
    QList<const Value *> m_referenced;
};

} // namespace

QByteArray writeReply(const QString &operation, const Value &result, const QString &serviceNamespace,
                      const RecordNamespaces &recordNamespaces)
{
    return ReplyWriter().reply(operation, result, serviceNamespace, recordNamespaces);
}

QByteArray writeFault(const QString &code, const QString &text, const QString &detail)
{
    return ReplyWriter().fault(code, text, detail);
}

} // namespace velk::demo
