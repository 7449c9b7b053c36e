/*
 * Reads a reply and gives its result and headers, or a fault. decodeResponse() parses the bytes
 * into a ReplyDocument, and decodeEnvelope() checks the envelope, looks for a Fault, then for the
 * answer to this operation, and last for headers. Both throw DecodingError up to one handler,
 * which turns it into an undecodable fault, so the caller sees a Response in either case.
 */
#include "soap/ResponseDecoder.h"

#include "soap/DecodingError.h"
#include "soap/Lexical.h"
#include "soap/ValueDecoder.h"

#include <QStringList>

namespace velk {
namespace {

using Element = ReplyDocument::Element;

// Compares the local name alone, so a child matches with or without a namespace. Null when there
// is none.
const Element *childNamed(const Element &parent, std::string_view localName)
{
    return parent.findChild([&](const Element &child) { return child.name == localName; });
}

/// All the text in an element, the pieces set apart by blanks.
QString textIn(const Element *element)
{
    if (!element)
        return {};
    // An element with children has an empty text of its own, and such pieces are removed below.
    // <detail><a> x </a><b/><c>y</c></detail> gives "x y".
    QStringList pieces(parseString(element->text).trimmed());
    element->forEachChild([&](const Element &child) { pieces << textIn(&child); });
    pieces.removeAll(QString());
    return pieces.join(u' ');
}

Response decodeEnvelope(const OperationDescriptor &operation, ReplyDocument &document)
{
    const auto find = [&](const Element &parent, const QName &name) {
        return parent.findChild([&](const Element &child) { return document.isNamed(child, name); });
    };
    const Element &envelope = document.root();
    const Element *body = find(envelope, {xmlns::Envelope, "Body"});
    if (!body || !document.isNamed(envelope, {xmlns::Envelope, "Envelope"}))
        throw DecodingError("it is not a SOAP message");

    // Looked for before the answer, as a reply with a Fault need not hold one. Headers are not
    // read in this case.
    if (const Element *fault = find(*body, {xmlns::Envelope, "Fault"})) {
        const auto text = [&](std::string_view name) { return textIn(childNamed(*fault, name)); };
        return {.fault = ServiceFault{text("faultcode"), text("faultstring"), text("detail")}};
    }

    const Element *answer = find(*body, {operation.encodingNamespace, operation.output.name});
    if (!answer)
        throw DecodingError("it does not answer this request");

    Response response;
    ValueDecoder decoder(document, *operation.schemas);
    // Only the first output part is decoded. Without output parts, or with an empty answer, the
    // result keeps its default.
    if (!operation.output.parts.empty()) {
        if (const Element *part = childNamed(*answer, operation.output.parts.front().name))
            response.result = decoder.decode(*part, &operation.partType(operation.output, 0));
        else if (answer->findChild([](const Element &) { return true; }))
            throw DecodingError("its result has another name"); // as none, a refusal would pass for success
    }
    // The contract gives no type for header entries, hence the null. An entry that cannot be
    // decoded fails the whole reply, even though the result has been read by then.
    if (const Element *header = find(envelope, {xmlns::Envelope, "Header"})) {
        header->forEachChild([&](const Element &entry) {
            response.headers.append({toQString(entry.name), decoder.decode(entry, nullptr)});
        });
    }
    return response;
}

} // namespace

Response decodeResponse(const OperationDescriptor &operation, const QByteArray &body)
{
    try {
        ReplyDocument document(body);
        return decodeEnvelope(operation, document);
    } catch (const DecodingError &error) {
        // Only DecodingError is caught: a std::logic_error over a gap in the contract goes on to
        // the caller.
        return {.fault = ServiceFault::undecodable(QString::fromUtf8(error.what()))};
    }
}

} // namespace velk
