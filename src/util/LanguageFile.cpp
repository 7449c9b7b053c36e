/*
 * Turns the stored string lists of the directory "lang" into hashes of texts, and lists of lines
 * back into files. Reading, writing and copying all build the file name in one place, which
 * upper-cases the language, so "en" and "EN" mean the same EN.lang.
 */
#include "util/LanguageFile.h"

#include "platform/PrivateFile.h"
#include "util/Helper.h"

#include <algorithm>

namespace velk::LanguageFile {
namespace {

constexpr QLatin1String extension(".lang");

bool isPlainName(const QString &name)
{
    // A separator, a colon or a leading dot could make the name, as in "../x", point to something
    // other than a file in "lang".
    return !name.isEmpty() && !name.startsWith('.') && std::ranges::none_of(name, [](QChar c) {
        return c == '/' || c == '\\' || c == ':' || c.category() == QChar::Other_Control;
    });
}

QString path(const QDir &base, const QString &language)
{
    return base.filePath("lang/" + language.toUpper() + extension);
}

} // namespace

std::optional<Texts> read(const QDir &base, const QString &language)
{
    const auto list =
        Helper::readObjectFromFile(path(base, language)).value_or(amf::Value()).toExternalizable();
    const auto lines = list && list->className() == classAlias ? list->body().toArray() : std::nullopt;
    if (!lines)
        return {};

    Texts texts;
    for (const amf::Value &value : *lines) {
        const Text base64 = value.toString();
        const Text line = base64 ? Helper::decodeBase64(*base64) : std::nullopt;
        // The lines read so far are kept, so a damaged file still gives its first texts.
        if (!line)
            break;
        const qsizetype equals = line->indexOf('=');
        // A line without "=" has equals at -1: its key becomes empty and sliced(0) takes the whole
        // line as the text. Of lines with the same key, the last one stays.
        texts.insert(line->first(std::max<qsizetype>(equals, 0)),
                     Helper::cutForDisplay(line->sliced(equals + 1)));
    }
    return texts;
}

bool write(const QDir &base, const QString &language, const QList<Text> &lines)
{
    const amf::Externalizable list(classAlias, amf::Array(lines.begin(), lines.end()));
    return isPlainName(language) && Helper::writeObjectToFile(list, path(base, language));
}

QStringList languages(const QDir &base)
{
    QStringList names =
        QDir(base.filePath("lang")).entryList({'*' + extension}, QDir::Files | QDir::CaseSensitive);
    for (QString &name : names)
        name.chop(extension.size());
    return names;
}

void removeLeftovers(const QDir &base)
{
    PrivateFile::removeLeftovers(base.filePath("lang"), {'*' + extension});
}

bool copyAll(const QDir &fromBase, const QDir &toBase)
{
    bool copied = fromBase.exists("lang");
    for (const QString &language : languages(fromBase)) {
        const auto list = Helper::readObjectFromFile(path(fromBase, language));
        // The right side runs whatever copied already is, so one failed language does not keep the
        // later ones from being copied.
        copied &= list && Helper::writeObjectToFile(*list, path(toBase, language));
    }
    return copied;
}

} // namespace velk::LanguageFile
