#pragma once

#include "soap/ReplyDocument.h"
#include "soap/SchemaSet.h"
#include "soap/Value.h"

#include <QVarLengthArray>

namespace velk {

/// Turns the elements of one reply into values, by the rules of SOAP encoding. Throws DecodingError.
///
/// The declared type decides how an element is read. Its xsi:type counts only where it names a derived
/// record, or a known type that the declared one cannot be a more exact name for.
class ValueDecoder
{
public:
    ValueDecoder(ReplyDocument &document, const SchemaSet &schemas);

    /// `declared` is null where no schema gives the element a type.
    Value decode(pugi::xml_node element, const WireType *declared);

private:
    /// The attributes of SOAP encoding that an element has.
    struct Marks {
        const char *href = nullptr;
        const char *id = nullptr;
        const char *type = nullptr;
        bool nil = false;
    };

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

    static Marks marksOf(pugi::xml_node element);

    Value decodeTarget(std::string_view id, const WireType *declared);
    Value decodeInPlace(pugi::xml_node element, const Marks &marks, const WireType *declared);
    Value decodeContent(pugi::xml_node element, const Marks &marks, const WireType *declared);
    Value decodeAs(pugi::xml_node element, const WireType &type);
    Value decodeRecord(pugi::xml_node element, const WireType &type);
    Value decodeArray(pugi::xml_node element, const WireType &type);
    Value decodeGeneric(pugi::xml_node element);
    const WireType *statedType(pugi::xml_node element, const Marks &marks);
    void reach(int depth);

    ReplyDocument &m_document;
    const SchemaSet &m_schemas;
    std::vector<Target> m_targets; ///< In the order of the document's.
    int m_depth = 0;
    int m_deepest = 0;
};

} // namespace velk
