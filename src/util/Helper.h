#pragma once

#include "platform/ObjectFile.h"
#include "service/common/Records.h"

class QQuickItem;

/// Small stateless tools that the screens, the chains and the shell share.
namespace velk::Helper {

// Texts

/// The value, or else the fallback, without one leading "&".
QString normText(const Text &value, const QString &fallback = {});
Text replace(const Text &value, const QString &search, const Text &replacement);
/// Fills "$1", "$2" and so on from the ";"-separated `arguments`, and removes the placeholders next in line.
QString insertTexts(const Text &pattern, const Text &arguments);
/// None for anything that is not Base64. Line breaks are skipped.
Text decodeBase64(const QString &base64);
bool isEmptyNull(const Text &value);
/// The texts that are there and not empty, joined.
QString joinPresent(std::initializer_list<Text> texts, const QString &separator);
/// Cuts a text that nobody would read to its end, and whose layout would freeze the screen.
QString cutForDisplay(const QString &text);
Text getPersonName(const Ref<OfPersonName> &name);

// Numbers and dates

/// Decimal with fraction and exponent, hexadecimal after "0x", or "Infinity"; white space alone is 0.
std::optional<double> toNumber(const QString &text);
bool isNumeric(const QString &text);
/// An id that travels as text, exactly; none unless it is a whole number.
Long toId(const Text &text);
/// In the device's time zone, by a Unicode date-field pattern; a pattern that is not one gives the date in
/// the default pattern. No date gives the empty text.
QString formatDateTime(const std::optional<QDateTime> &date, const QString &pattern);

// The device

/// The first IPv4 address at which the server could reach the device.
Text getLocalIpAddress();
bool isIOS();

// Object files

using ObjectFile::readObjectFromFile;
using ObjectFile::writeObjectToFile;
/// `fileName` is a file of the storage directory.
[[nodiscard]] bool saveArray(const amf::Array &array, const QString &fileName);
std::optional<amf::Array> loadArray(const QString &fileName);

// The display tree

/// The first item of that object name below `container`, depth first.
QQuickItem *findChild(const QQuickItem *container, const QString &name);
/// Brings a row of a ListView to its top, even if that leaves empty space below the last row.
void scrollToIndex(QQuickItem *list, int index);

} // namespace velk::Helper
