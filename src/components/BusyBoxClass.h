#pragma once

#include "components/LocalisablePopupBox.h"

namespace velk {

/// A progress text without buttons. The back key closes it too, so its removal never means that the work is
/// done.
class BusyBoxClass : public velk::LocalisablePopupBox
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString messageText MEMBER messageText CONSTANT)

public:
    static BusyBoxClass &open(const QString &messageText);

    QString messageText;
};

} // namespace velk
