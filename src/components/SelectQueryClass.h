#pragma once

#include "components/Choice.h"
#include "components/LocalisablePopupBox.h"
#include "components/RowList.h"

namespace velk {

/// The list picker. It has no buttons: a tap on an entry confirms it.
class SelectQueryClass : public velk::LocalisablePopupBox
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velk::SelectionList *list READ list CONSTANT)
    Q_PROPERTY(QString listName MEMBER m_listName CONSTANT)

public:
    explicit SelectQueryClass(QQuickItem *parent = nullptr);

    /// Preselects the first entry whose label is `valueToSelect`. The list is named `listName` for a screen
    /// reader, as the box has no title.
    static SelectQueryClass &open(const QList<Choice> &listData, const QString &valueToSelect,
                                  const QString &listName = {});

    RowList<Choice> *list() { return &m_list; }

    /// Above the other boxes', because a picker may open from a row inside one of them.
    int keyPriority() const override { return 1001; }

private:
    RowList<Choice> m_list{{"label", &Choice::label}};
    QString m_listName;
};

} // namespace velk
