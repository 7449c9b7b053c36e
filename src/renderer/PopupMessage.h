#pragma once

#include "soap/Types.h"

#include <QList>

namespace velk {

/// A pop-up message, as its row shows it.
struct PopupMessage {
    QString createdValue;
    QString priorityValue;
    QString messageValue;

    /// Reads the server's flat list, in which each message takes four texts. An incomplete group is skipped.
    static QList<PopupMessage> fromTexts(const QList<Text> &texts);
};

} // namespace velk
