/*
 * Turns an HTTP request into a Request, or throws BadRequest at the first rule that it breaks. The
 * checks run from the outside in: path, method and header, envelope, operation, then the arguments
 * one by one against the parts that the operation declares. Names are compared by namespace and
 * local name, so a client may choose its own prefixes. Arguments stay texts; parsing them here
 * only proves that they fit.
 */
#include "demo-hotel/RequestReader.h"

#include "demo-hotel/Find.h"
#include "demo-hotel/Namespaces.h"

#include <pugixml.hpp>

namespace velk::demo {

namespace {

/// An XML name with its prefix resolved.
struct Name {
    QString uri;
    QString local;

    bool operator==(const Name &) const = default;
};

// Walks from the scope up to the nearest element that declares the prefix: for xsd:int it looks
// for xmlns:xsd, for a name without a prefix for xmlns. If no element declares it, the node ends
// up null and the uri empty.
Name resolve(const QByteArray &name, pugi::xml_node scope)
{
    const qsizetype colon = name.indexOf(':');
    const QByteArray declaration = colon < 0 ? QByteArray("xmlns") : "xmlns:" + name.first(colon);
    while (scope && !scope.attribute(declaration.constData()))
        scope = scope.parent();
    return {scope.attribute(declaration.constData()).value(), name.mid(colon + 1)};
}

Name nameOf(pugi::xml_node element)
{
    return resolve(element.name(), element);
}

pugi::xml_node envelopeChild(pugi::xml_node parent, const QString &name)
{
    return parent.find_child([&](auto child) { return nameOf(child) == Name{xmlns::soapenv, name}; });
}

pugi::xml_attribute xsiAttribute(pugi::xml_node element, const QString &name)
{
    // Matching by namespace finds the attribute under whatever prefix the client bound to it.
    return element.find_attribute([&](auto attribute) {
        return resolve(attribute.name(), element) == Name{xmlns::xsi, name};
    });
}

QList<pugi::xml_node> elementsOf(pugi::xml_node parent)
{
    // Skips text and comments between the elements, which would otherwise shift the positions of
    // the arguments.
    QList<pugi::xml_node> elements;
    for (const pugi::xml_node child : parent) {
        if (child.type() == pugi::node_element)
            elements.append(child);
    }
    return elements;
}

/// The type that a part declares, and whether a text is a value of it.
std::pair<Name, bool> check(Part part, const QString &text)
{
    // Set by the conversions below, whose numbers are dropped because only their success matters.
    bool ok = false;
    switch (part) {
    case Part::String:
        return {{xmlns::xsd, "string"}, true};
    case Part::Int:
        text.toInt(&ok);
        return {{xmlns::xsd, "int"}, ok};
    case Part::Long:
        text.toLongLong(&ok);
        return {{xmlns::xsd, "long"}, ok};
    case Part::Double:
        text.toDouble(&ok);
        return {{xmlns::xsd, "double"}, ok};
    case Part::Boolean:
        return {{xmlns::xsd, "boolean"}, QStringList{"true", "false", "1", "0"}.contains(text)};
    case Part::DateTime:
        // A nil passes here and as base64, though it is neither a date nor encoded data.
        return {{xmlns::xsd, "dateTime"}, text == nil || QDateTime::fromString(text, Qt::ISODate).isValid()};
    case Part::Base64:
        ok = bool(QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors));
        return {{xmlns::soapenc, "base64Binary"}, text == nil || ok};
    }
    Q_UNREACHABLE();
}

QString readArgument(pugi::xml_node element, const QString &name, Part part)
{
    // The parts carry no namespace. A null element, handed in when the request has too few parts,
    // has an empty name and so fails here as well.
    if (nameOf(element) != Name{{}, name})
        throw BadRequest{"Missing part " + name};

    // With xsi:nil set, any text in the element is ignored.
    const QString text = xsiAttribute(element, "nil").as_bool() ? nil : QString(element.text().get());
    const auto [declared, fits] = check(part, text);
    // SOAP encoding lets the schema name the type, so the attribute may be left out.
    const pugi::xml_attribute type = xsiAttribute(element, "type");
    // The attribute's value is itself a prefixed name, so it is resolved in the element's scope
    // before the comparison.
    if (type && resolve(type.value(), element) != declared)
        throw BadRequest{QString("Bad type of %1 (%2 -> %3)").arg(name, type.value(), declared.local)};
    if (!fits)
        throw BadRequest{QString("Bad value of %1 (no %2)").arg(name, declared.local)};
    return text;
}

} // namespace

Request readRequest(const HttpRequest &http)
{
    // Static, because the returned Request holds references to a service and its operation, which
    // must outlive this call.
    static const QList<Service> services{appResourceManagement(), appServiceTracking(), guiClientController(),
                                         guiPdaController()};
    const Service *service = find(services, &Service::path, http.path);
    if (!service)
        throw BadRequest{"No service at " + http.path};
    // Only the presence of the SOAPAction header counts; the operation is taken from the body.
    if (http.method != "POST" || !http.headers.contains("soapaction"))
        throw BadRequest{"Not a POST with a SOAPAction header"};

    pugi::xml_document document;
    // The extra flag keeps whitespace that is an element's sole content, so an argument made up of
    // blanks arrives intact.
    const bool parsed = document.load_buffer(http.body.constData(), http.body.size(),
                                             pugi::parse_default | pugi::parse_ws_pcdata_single);
    // A missing envelope or body gives a null node, whose list of children is empty, so one check
    // below covers both.
    const auto calls = elementsOf(envelopeChild(envelopeChild(document, "Envelope"), "Body"));
    if (!parsed || calls.isEmpty())
        throw BadRequest{"Not a SOAP 1.1 request"};

    const Name name = nameOf(calls.first());
    const Operation *operation = find(service->operations, &Operation::name, name.local);
    if (!operation || name.uri != service->xmlNamespace)
        throw BadRequest{QString("No such operation: {%1}%2").arg(name.uri, name.local)};

    // Surplus parts are refused here, missing ones in readArgument(). An operation with two parts
    // expects in0 and in1, in that order.
    const auto elements = elementsOf(calls.first());
    if (elements.size() > operation->parts.size())
        throw BadRequest{"Too many parts"};
    QStringList arguments;
    for (qsizetype i = 0; i < operation->parts.size(); ++i)
        arguments.append(readArgument(elements.value(i), "in" + QString::number(i), operation->parts[i]));
    return {*service, *operation, arguments};
}

} // namespace velk::demo
