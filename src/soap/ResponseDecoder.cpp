#include "soap/ResponseDecoder.h"

#include "soap/DecodingError.h"
#include "soap/Lexical.h"
#include "soap/ValueDecoder.h"

#include <QStringList>

namespace velk {
namespace {

pugi::xml_node childNamed(pugi::xml_node parent, std::string_view localName)
{
    return parent.find_child([&](pugi::xml_node child) { return localNameOf(child.name()) == localName; });
}

/// All the text in an element, the pieces set apart by blanks.
QString textIn(pugi::xml_node element)
{
    QStringList pieces;
    for (const auto child : element.children())
        pieces << (child.type() == pugi::node_element ? textIn(child) : parseString(child.value()).trimmed());
    pieces.removeAll(QString());
    return pieces.join(u' ');
}

Response decodeEnvelope(const OperationDescriptor &operation, ReplyDocument &document)
{
    const auto envelope = document.child(document.root().parent(), {xmlns::Envelope, "Envelope"});
    const auto body = document.child(envelope, {xmlns::Envelope, "Body"});
    if (!body || envelope != document.root())
        throw DecodingError("it is not a SOAP message");

    if (const auto fault = document.child(body, {xmlns::Envelope, "Fault"})) {
        const auto text = [&](std::string_view name) { return textIn(childNamed(fault, name)); };
        return {.fault = ServiceFault{text("faultcode"), text("faultstring"), text("detail")}};
    }

    const auto answer = document.child(body, {operation.encodingNamespace, operation.output.name});
    if (!answer)
        throw DecodingError("it does not answer this request");

    Response response;
    ValueDecoder decoder(document, *operation.schemas);
    if (!operation.output.parts.empty()) {
        if (const auto part = childNamed(answer, operation.output.parts.front().name))
            response.result = decoder.decode(part, &operation.partType(operation.output, 0));
    }
    forEachElement(document.child(envelope, {xmlns::Envelope, "Header"}), [&](pugi::xml_node entry) {
        response.headers.append({toQString(localNameOf(entry.name())), decoder.decode(entry, nullptr)});
    });
    return response;
}

} // namespace

Response decodeResponse(const OperationDescriptor &operation, const QByteArray &body)
{
    try {
        ReplyDocument document(body);
        return decodeEnvelope(operation, document);
    } catch (const DecodingError &error) {
        return {.fault = ServiceFault::undecodable(QString::fromUtf8(error.what()))};
    }
}

} // namespace velk
