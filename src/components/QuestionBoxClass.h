#pragma once

#include "components/LocalisablePopupBox.h"

namespace velk {

/// A title, a text and two buttons: Yes and No, or OK and Cancel.
class QuestionBoxClass : public velk::LocalisablePopupBox
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString messageText MEMBER messageText CONSTANT)
    Q_PROPERTY(bool isYesNo MEMBER isYesNo CONSTANT)

public:
    static QuestionBoxClass &open(const QString &titleText, const QString &messageText, bool isYesNo);

    /// A yes/no question, under the usual title unless `titleKey` names another.
    static QuestionBoxClass &ask(const QString &messageText, const QString &titleKey = "question.title");

    QString messageText;
    bool isYesNo = false;
};

} // namespace velk
