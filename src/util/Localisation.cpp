/*
 * Looks texts up in the stored language files, then for the client's own keys in the shipped ones,
 * and runs at most one language update at a time. Both sources go through the same cache function,
 * each with its own store.
 */
#include "util/Localisation.h"

#include "platform/Directories.h"
#include "soap/ServiceFault.h"
#include "util/Constants.h"
#include "util/Helper.h"
#include "util/LanguageUpdate.h"

namespace velk {

QString Localisation::getText(const QString &key)
{
    return getTextLang(AppSettings::current().language, key);
}

QString Localisation::getTextLang(const Text &language, const QString &key)
{
    if (!language)
        return key;
    const LanguageFile::Texts *texts = record(m_store, Directories::storage, *language);
    if (texts) {
        if (const auto entry = texts->constFind(key.toLower()); entry != texts->cend())
            return Helper::normText(*entry);
    }
    if (key.startsWith(u"velk."))
        return shippedText(*language, key).value_or(key);
    // With a language file loaded, an unknown key loses its leading "&" like any text; without one
    // it comes back unchanged.
    return texts ? Helper::normText(key) : key;
}

// A failed read is not remembered, so the next lookup tries the file again. The pointer leads into
// the hash and holds only until the next insertion into that store.
const LanguageFile::Texts *Localisation::record(Store &store, QDir (*directory)(), const QString &language)
{
    const QString code = language.toUpper();
    if (!store.contains(code)) {
        const auto texts = LanguageFile::read(directory(), code);
        if (!texts)
            return nullptr;
        store.insert(code, *texts);
    }
    return &store[code];
}

Text Localisation::shippedText(const QString &language, const QString &key)
{
    // The asked language goes first, then the one that default-constructed settings carry.
    for (const QString &code : {language, AppSettings().language}) {
        const LanguageFile::Texts *texts = record(m_shipped, Directories::installation, code);
        if (texts && texts->contains(key))
            return texts->value(key);
    }
    return {};
}

QString Localisation::dateTimeFormat()
{
    const QString key = "stapp.dateformat.datetime";
    const QString pattern = getText(key);
    return pattern == key ? Constants::defaultDateTimeFormat : pattern;
}

ServiceFault Localisation::translated(ServiceFault fault)
{
    const QString key = "velk.fault." + fault.code.toLower();
    // Getting the key back means there is no text for this code, and the fault keeps its own.
    if (const QString text = getText(key); text != key)
        fault.text = text;
    return fault;
}

QStringList Localisation::getLanguages() const
{
    return LanguageFile::languages(Directories::storage());
}

bool Localisation::copyDefLanguages()
{
    return LanguageFile::copyAll(Directories::installation(), Directories::storage());
}

int Localisation::updateLanguages()
{
    if (m_update)
        return -1;
    m_update = std::make_unique<LanguageUpdate>([this](const std::optional<Error> &error) {
        // The callback runs inside the update's own method, so the object must outlive it.
        // Releasing it before the event lets a listener start the next update.
        m_update.release()->deleteLater();
        dispatchEvent(UpdateLanguagesEvent(error));
    });
    return 0;
}

} // namespace velk
