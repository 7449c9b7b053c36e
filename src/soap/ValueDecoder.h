#pragma once

#include "soap/ReplyDocument.h"
#include "soap/SchemaSet.h"
#include "soap/Value.h"

#include <QVarLengthArray>

namespace velk {

/// Turns the elements of one reply into values, by the rules of SOAP encoding. Throws DecodingError.
///
/// The declared type decides how an element is read. Its xsi:type counts only where it names a derived
/// record or a known type of another kind, and never for a simple value that reads as declared.
class ValueDecoder
{
public:
    using Element = ReplyDocument::Element;

    ValueDecoder(ReplyDocument &document, const SchemaSet &schemas);

    /// `declared` is null where no schema gives the element a type.
    Value decode(const Element &element, const WireType *declared);

private:
    /// An element with an id. Real replies read it as one type; it is decoded once for each.
    struct Target {
        struct Reading {
            const WireType *declared;
            Value value;
            int height; ///< How deeply values nest in it.
        };

        QVarLengthArray<Reading, 1> readings;
        bool inProgress = false;
    };

    Value decodeTarget(const Element &element, const WireType *declared);
    Value decodeInPlace(const Element &element, const WireType *declared);
    Value decodeContent(const Element &element, const WireType *declared);
    Value decodeAs(const Element &element, const WireType &type);
    Value decodeRecord(const Element &element, const WireType &type);
    Value decodeArray(const Element &element, const WireType &type);
    Value decodeGeneric(const Element &element);
    const WireType *actualType(const Element &element, const WireType *declared);
    void reach(int depth);

    ReplyDocument &m_document;
    const SchemaSet &m_schemas;
    std::vector<Target> m_targets;
    int m_depth = 0;
    int m_deepest = 0;
};

} // namespace velk
