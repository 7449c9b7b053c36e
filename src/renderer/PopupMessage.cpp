#include "renderer/PopupMessage.h"

#include "util/Helper.h"
#include "util/Localisation.h"

namespace velk {
namespace {

/// A coded message reads "…|code|…|value;value": the key of a text, and the values for its placeholders.
QString resolve(const QString &message)
{
    const QStringList parts = message.split('|');
    if (parts.size() < 4)
        return message;
    return Helper::insertTexts(Localisation::getInstance().getText("message.content." + parts[1]), parts[3]);
}

QString formatMilliseconds(const Text &text)
{
    const Long milliseconds = Helper::toId(text);
    if (!milliseconds)
        return {};
    return Helper::formatDateTime(QDateTime::fromMSecsSinceEpoch(*milliseconds, Qt::UTC),
                                  Localisation::getInstance().dateTimeFormat());
}

} // namespace

QList<PopupMessage> PopupMessage::fromTexts(const QList<Text> &texts)
{
    QList<PopupMessage> messages;
    for (qsizetype i = 0; i + 3 < texts.size(); i += 4)
        messages.append(
            {formatMilliseconds(texts[i + 2]), texts[i + 1].value_or(""), resolve(texts[i].value_or(""))});
    return messages;
}

} // namespace velk
