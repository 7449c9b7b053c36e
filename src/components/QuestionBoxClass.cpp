#include "components/QuestionBoxClass.h"

namespace velk {

QuestionBoxClass &QuestionBoxClass::open(const QString &titleText, const QString &messageText, bool isYesNo)
{
    return create<QuestionBoxClass>("QuestionBox", [&](QuestionBoxClass &box) {
        box.titleText = titleText;
        box.messageText = messageText;
        box.isYesNo = isYesNo;
    });
}

QuestionBoxClass &QuestionBoxClass::ask(const QString &messageText, const QString &titleKey)
{
    return open(strings().getText(titleKey), messageText, true);
}

} // namespace velk
