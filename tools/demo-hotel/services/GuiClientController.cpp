/*
 * Tells the client which languages there are and delivers the texts of one of them. The names that
 * getLanguages returns are the keys that getLanguageFile looks up.
 */
#include "demo-hotel/DemoHotel.h"
#include "demo-hotel/services/Service.h"

namespace velk::demo {

namespace {

Value getLanguages(DemoHotel &hotel, const QStringList &)
{
    QStringList names;
    for (const Language &language : hotel.data().languages)
        names.append(language.name);
    return Value::strings(names);
}

Value getLanguageFile(DemoHotel &hotel, const QStringList &in)
{
    const Language *language = find(hotel.data().languages, &Language::name, in[0]);
    if (!language)
        return Value::nil("service:ArrayOf_soapenc_string");
    QStringList encoded;
    // Each line is encoded on its own, so that line breaks inside a text and letters outside ASCII
    // survive as one plain item. The client has to decode every item as UTF-8.
    for (const QString &line : language->lines)
        encoded.append(line.toUtf8().toBase64());
    return Value::strings(encoded);
}

} // namespace

Service guiClientController()
{
    return {"/qarn_clicon/services/GuiClientController",
            "qarn:clicon",
            {
                {"getLanguages", {}, getLanguages},
                {"getLanguageFile", {Part::String}, getLanguageFile},
            }};
}

} // namespace velk::demo
