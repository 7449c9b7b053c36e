/*
 * Collects conversions of optional texts, numbers, ids and dates, the storing of AMF arrays in
 * files, and two helpers for Qt Quick items. Input that is missing or cannot be read mostly comes
 * back as an empty optional or text and not as an exception. Message texts pass from insertTexts
 * through replace to normText, and dates from formatDateTime to ICU with the device's language and
 * time zone.
 */
#include "util/Helper.h"

#include "platform/Device.h"
#include "platform/Directories.h"
#include "util/Constants.h"
#include "util/StringTokenizer.h"

#include <QQuickItem>

#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>

namespace velk::Helper {
namespace {

constexpr qsizetype maxDisplayLength = 10'000;

icu::UnicodeString toUnicode(const QString &text)
{
    // ICU copies the characters here, so the result may outlive the text, which is a temporary in
    // some calls.
    return icu::UnicodeString(reinterpret_cast<const char16_t *>(text.utf16()), int32_t(text.size()));
}

/// ICU's zone of that name. Qt also knows zones that are merely an offset, and which ICU does not: for
/// those, the offset in force at `date`.
std::unique_ptr<icu::TimeZone> toIcu(const QTimeZone &zone, const QDateTime &date)
{
    const icu::UnicodeString id = toUnicode(QString::fromUtf8(zone.id()));
    std::unique_ptr<icu::TimeZone> known(icu::TimeZone::createTimeZone(id));
    // For a name it does not know, ICU returns its "unknown" zone and not null, so that is what
    // has to be tested.
    if (*known != icu::TimeZone::getUnknown())
        return known;
    // Qt gives seconds and ICU takes milliseconds: an offset of 5:30 hours is 19800 and becomes
    // 19800000.
    return std::make_unique<icu::SimpleTimeZone>(zone.offsetFromUtc(date) * 1000, id);
}

/// None for a pattern that ICU refuses.
Text format(const QDateTime &date, const QString &pattern)
{
    // Month and day names in the device user's language. The server's patterns count years as the wire does.
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale(Device::current().locale.name().toUtf8().constData());
    // Some locales bring another calendar: a Thai one would otherwise count the years by the
    // Buddhist era.
    locale.setKeywordValue("calendar", "gregorian", status);
    icu::SimpleDateFormat formatter(toUnicode(pattern), locale, status);
    // The formatter takes ownership of the zone, hence the release().
    formatter.adoptTimeZone(toIcu(Device::current().timeZone, date).release());
    icu::UnicodeString text;
    formatter.format(UDate(date.toMSecsSinceEpoch()), text, nullptr, status);
    // ICU functions do nothing once the status holds a failure, so this one check covers the steps
    // above as well.
    if (U_FAILURE(status))
        return {};
    return QString::fromUtf16(text.getBuffer(), text.length());
}

} // namespace

QString normText(const Text &value, const QString &fallback)
{
    const QString text = value.value_or(fallback);
    // Only one leading '&' is dropped: "&&a" becomes "&a".
    return text.startsWith('&') ? text.sliced(1) : text;
}

Text replace(const Text &value, const QString &search, const Text &replacement)
{
    if (!value)
        return {};
    // A missing replacement removes what was searched for. Only a missing value gives none, so
    // insertTexts may dereference the result.
    return normText(value).replace(search, replacement.value_or(""));
}

QString insertTexts(const Text &pattern, const Text &arguments)
{
    // Both come from the server, and an argument may bring in placeholders for later ones: without these
    // limits a short message could fill all memory.
    constexpr int maxArguments = 99;
    constexpr qsizetype maxLength = 10 * maxDisplayLength;
    const auto placeholder = [](int number) { return '$' + QString::number(number); };

    // "Room $1: $2" with the arguments "12;ready" becomes "Room 12: ready". With "12" alone, $2 is
    // removed by the last loop.
    QString text = normText(pattern);
    int number = 1;
    if (arguments) {
        for (StringTokenizer pieces(arguments->left(maxLength), ";"); const Text piece = pieces.nextToken();
             ++number) {
            // The new length is estimated before the text is built, without deducting the
            // placeholders. A text of 40 characters with five $1 and a piece of 20000 counts as
            // 100040, over the limit of 100000, and is returned as it stands.
            if (number > maxArguments
                || text.size() + text.count(placeholder(number)) * piece->size() > maxLength)
                return text;
            text = *replace(text, placeholder(number), piece);
        }
    }
    // Removes placeholders that got no argument, counting on from the last one filled and stopping
    // at the first number that the text does not contain.
    for (; text.contains(placeholder(number)); ++number)
        text = *replace(text, placeholder(number), {});
    return text;
}

Text decodeBase64(const QString &base64)
{
    // Line breaks have to go first, because the strict decoding below refuses every character
    // outside the alphabet.
    const QByteArray letters = base64.toLatin1().replace('\r', "").replace('\n', "");
    const auto bytes = QByteArray::fromBase64Encoding(letters, QByteArray::AbortOnBase64DecodingErrors);
    return bytes ? Text(QString::fromUtf8(*bytes)) : std::nullopt;
}

bool isEmptyNull(const Text &value)
{
    return !value || value->trimmed().isEmpty();
}

QString joinPresent(std::initializer_list<Text> texts, const QString &separator)
{
    QStringList present;
    for (const Text &text : texts) {
        if (!isEmptyNull(text))
            present.append(*text);
    }
    return present.join(separator);
}

QString cutForDisplay(const QString &text)
{
    // The ellipsis comes on top of the limit, so a cut text has 10001 characters.
    return text.size() > maxDisplayLength ? text.first(maxDisplayLength) + "…" : text;
}

Text getPersonName(const Ref<OfPersonName> &name)
{
    if (!name)
        return {};
    // Parts that are missing or blank are left out together with their separator, so no double
    // spaces appear.
    return joinPresent({name->salutation, name->firstName, name->middleName, name->lastName}, " ");
}

std::optional<double> toNumber(const QString &text)
{
    const QString number = text.trimmed();
    // Blank text reads as 0. Callers that must tell it from a real 0 have to test for it first, as
    // isNumeric does for the empty text.
    if (number.isEmpty())
        return 0;
    if (number == "Infinity" || number == "+Infinity" || number == "-Infinity")
        return number.startsWith('-') ? -qInf() : qInf();

    bool valid = false;
    // "0x1F" gives 31. A hexadecimal number has to fit 64 bits, or it is no number.
    const double value = number.startsWith("0x", Qt::CaseInsensitive) ? double(number.toLongLong(&valid, 16))
                                                                      : number.toDouble(&valid);
    return valid && qIsFinite(value) ? std::optional(value) : std::nullopt; // Qt also reads "inf" and "nan"
}

bool isNumeric(const QString &text)
{
    // This asks whether there is a number, not whether it differs from zero: "0" is numeric.
    return !text.isEmpty() && toNumber(text);
}

Long toId(const Text &text)
{
    bool whole = false;
    // A missing text is read as an empty one, which fails like "12.5" or "abc" and gives none.
    const qint64 id = text.value_or("").toLongLong(&whole);
    return whole ? Long(id) : std::nullopt;
}

QString formatDateTime(const std::optional<QDateTime> &date, const QString &pattern)
{
    if (!date || !date->isValid())
        return {};
    if (const Text text = format(*date, pattern))
        return *text;
    return format(*date, Constants::defaultDateTimeFormat).value_or("");
}

Text getLocalIpAddress()
{
    for (const NetworkInterface &interface : Device::current().networkInterfaces()) {
        // The first IPv4 address in the device's own order wins. Interfaces that are down or
        // loopback cannot be the one by which others reach the device.
        if (!interface.active || interface.loopback)
            continue;
        for (const QHostAddress &address : interface.addresses) {
            if (address.protocol() == QHostAddress::IPv4Protocol)
                return address.toString();
        }
    }
    return {};
}

bool isIOS()
{
    return Device::current().manufacturer.contains("iOS");
}

bool saveArray(const amf::Array &array, const QString &fileName)
{
    return writeObjectToFile(array, Directories::storage().filePath(fileName));
}

std::optional<amf::Array> loadArray(const QString &fileName)
{
    return readObjectFromFile(Directories::storage().filePath(fileName)).value_or(amf::Value()).toArray();
}

QQuickItem *findChild(const QQuickItem *container, const QString &name)
{
    if (!container)
        return nullptr;
    // Searches depth first, so a match inside an earlier child comes before a later sibling. The
    // container itself is not tested.
    for (QQuickItem *child : container->childItems()) {
        if (QQuickItem *found = child->objectName() == name ? child : findChild(child, name))
            return found;
    }
    return nullptr;
}

void scrollToIndex(QQuickItem *list, int index)
{
    if (!list || index < 0)
        return;
    constexpr int beginning = 0; // ListView.Beginning
    QQuickItem *row = nullptr;
    // The order matters: a ListView creates rows only around its visible part, so itemAtIndex
    // finds the row only once the view has moved there.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, beginning));
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
    // Near the end of the list, positionViewAtIndex stops at the boundary. Setting contentY brings
    // the row to the top even then.
    if (row)
        list->setProperty("contentY", row->y());
}

} // namespace velk::Helper
