#pragma once

#include "service/common/Records.h"

#include <type_traits>

/// Reading the server's lists, in which the list itself and any item may be missing.
namespace velk {

/// The texts in their places, missing ones too.
inline QList<Text> textsOf(const Ref<ArrayOf_soapenc_string> &list)
{
    return list ? QList<Text>(list->begin(), list->end()) : QList<Text>();
}

/// The records that are there.
template <class Array>
auto recordsOf(const Ref<Array> &list)
{
    QList<std::remove_cvref_t<decltype(*list->at(0))>> records;
    if (list) {
        for (const auto &record : *list) {
            if (record)
                records.append(*record);
        }
    }
    return records;
}

} // namespace velk
