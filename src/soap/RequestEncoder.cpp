/*
 * Writes a call as a SOAP envelope, led by the wire types of the contract rather than by the
 * values. writeEnvelope() opens the envelope and passes each argument to writeElement(), which
 * writes a nil, a simple text or, through writeObject(), a record or list whose parts come back to
 * writeElement(). Attributes and namespace declarations must be written before an element's
 * content, because QXmlStreamWriter accepts them only while the start tag is open. An
 * EncodingError can strike halfway, and the unfinished envelope is then dropped with
 * encodeRequest()'s local array.
 */
#include "soap/RequestEncoder.h"

#include "soap/EncodingError.h"
#include "soap/Lexical.h"

#include <QXmlStreamWriter>

namespace velk {
namespace {

using namespace Qt::StringLiterals;

class RequestEncoder
{
public:
    explicit RequestEncoder(QByteArray *envelope) : m_xml(envelope) {}

    void writeEnvelope(const OperationDescriptor &operation, std::span<const Value> arguments)
    {
        m_xml.writeStartDocument();
        m_xml.writeStartElement(u"soapenv:Envelope"_s);
        // The prefixes are fixed here, as they also occur within attribute values such as that of
        // xsi:type, which the writer does not interpret.
        declare(u"soapenv"_s, xmlns::Envelope);
        declare(u"soapenc"_s, xmlns::Encoding);
        declare(u"xsd"_s, xmlns::Schema);
        declare(u"xsi"_s, xmlns::Instance);
        declare(u"tns"_s, operation.encodingNamespace);
        m_xml.writeStartElement(u"soapenv:Body"_s);
        m_xml.writeStartElement(u"tns:"_s + toQString(operation.input.name));
        m_xml.writeAttribute(u"soapenv:encodingStyle"_s, toQString(xmlns::Encoding));
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const WireType &type = operation.partType(operation.input, i);
            // An integer type of XML Schema itself cannot be nil, while its namesake in the SOAP
            // encoding can: a missing xsd:long throws, a missing soapenc:long is written with
            // xsi:nil.
            const bool nillable = !type.isInteger() || type.name.uri == xmlns::Encoding;
            writeElement(operation.input.parts[i].name, type, arguments[i], nillable);
        }
        // Also closes the operation, the Body and the Envelope.
        m_xml.writeEndDocument();
    }

private:
    // A namespace declared twice keeps its first prefix in the map, as emplace() does not
    // overwrite. The map views `uri`, whose text must outlast the entry.
    void declare(const QString &prefix, std::string_view uri)
    {
        m_xml.writeAttribute(u"xmlns:"_s + prefix, toQString(uri));
        m_prefixes.emplace(uri, prefix);
    }

    /// Declares the namespace on the open element when it is not in scope yet.
    QString prefixed(const QName &name)
    {
        // The number grows with the map, so a new prefix differs from those in scope: with five
        // namespaces declared, the next is "ns5". A sibling element may use "ns5" again for
        // another namespace.
        if (!m_prefixes.contains(name.uri))
            declare(u"ns%1"_s.arg(m_prefixes.size()), name.uri);
        return m_prefixes.at(name.uri) + u':' + toQString(name.name);
    }

    void writeElement(std::string_view name, const WireType &type, const Value &value, bool nillable)
    {
        // What this element declares ends with its end tag, so the map must go back to this copy,
        // or a later sibling would use a prefix that is out of scope.
        const auto outerPrefixes = m_prefixes;
        m_xml.writeStartElement(toQString(name));
        m_xml.writeAttribute(u"xsi:type"_s,
                             type.isAnonymousArray() ? u"soapenc:Array"_s : prefixed(type.name));
        if (value.isNone() && !nillable)
            throw EncodingError("A value that the request needs is missing.");
        // Nil comes first, so a missing record is never asked for its object.
        if (value.isNone())
            m_xml.writeAttribute(u"xsi:nil"_s, u"true"_s);
        else if (type.wireClass)
            writeObject(type, value.object(*type.wireClass).get());
        else
            writeText(formatSimple(type, value));
        m_xml.writeEndElement();
        m_prefixes = outerPrefixes;
    }

    void writeObject(const WireType &type, const void *object)
    {
        if (!object)
            throw EncodingError("A value of the request is not of the kind that the server expects.");
        // Members go out in the order of type.members, and each is nillable as its own declaration
        // says.
        if (type.kind == WireType::Kind::Record) {
            for (const auto &member : type.members)
                writeElement(member.field->element, *member.type, member.field->get(object), member.nillable);
            return;
        }
        const std::vector<Value> items = type.wireClass->items(object);
        // For three items this reads like "ns5:T[3]", and for an empty list it ends in "[0]" with
        // no items after it. prefixed() may still declare a namespace here, as nothing has closed
        // the start tag.
        m_xml.writeAttribute(u"soapenc:arrayType"_s, prefixed(type.item->name) + u"[%1]"_s.arg(items.size()));
        for (const Value &item : items)
            writeElement("item", *type.item, item, true);
    }

    void writeText(const QString &text)
    {
        // A carriage return written as it is would reach the server as a line feed.
        const QStringList pieces = text.split(u'\r');
        // split() gives at least one piece, even for an empty text, so first() always has one.
        // "a\rb" becomes "a&#13;b".
        m_xml.writeCharacters(pieces.first());
        for (const QString &piece : pieces.sliced(1)) {
            m_xml.writeEntityReference(u"#13"_s);
            m_xml.writeCharacters(piece);
        }
    }

    QXmlStreamWriter m_xml;
    std::map<std::string_view, QString> m_prefixes; ///< Those in scope, by namespace.
};

} // namespace

QByteArray encodeRequest(const OperationDescriptor &operation, std::span<const Value> arguments)
{
    // writeEnvelope() takes parts[i] for each argument, so there must not be more arguments than
    // parts.
    Q_ASSERT(arguments.size() == operation.input.parts.size());
    QByteArray envelope;
    RequestEncoder(&envelope).writeEnvelope(operation, arguments);
    return envelope;
}

} // namespace velk
