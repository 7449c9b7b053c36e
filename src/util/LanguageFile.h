#pragma once

#include "soap/Types.h"

#include <QDir>
#include <QHash>

/// The files of the directory "lang": one per language, a stored string list of Base64 "key=text" lines.
namespace velk::LanguageFile {

inline constexpr auto classAlias = "ArrayOf_soapenc_string";

using Texts = QHash<QString, QString>;

/// The texts of `language` in the "lang" of `base`, up to the first bad line; none without a readable file.
std::optional<Texts> read(const QDir &base, const QString &language);

/// Stores `lines` under the upper-case code. Fails for a name that would not be a plain file in "lang".
[[nodiscard]] bool write(const QDir &base, const QString &language, const QList<Text> &lines);

QStringList languages(const QDir &base);

/// Removes what killed saves of languages left in the "lang" of `base`.
void removeLeftovers(const QDir &base);

/// Copies every language, replacing files of the same name. False when one could not be copied, or when
/// `fromBase` has no "lang" at all; a "lang" without languages copies nothing and fails in nothing.
bool copyAll(const QDir &fromBase, const QDir &toBase);

} // namespace velk::LanguageFile
