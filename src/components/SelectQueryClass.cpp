#include "components/SelectQueryClass.h"

namespace velk {

SelectQueryClass::SelectQueryClass(QQuickItem *parent) : LocalisablePopupBox(parent)
{
    connect(&m_list, &SelectionList::picked, this, &LocalisablePopupBox::accept);
}

SelectQueryClass &SelectQueryClass::open(const QList<Choice> &listData, const QString &valueToSelect,
                                         const QString &listName)
{
    auto &box = create<SelectQueryClass>("SelectQuery", [&](auto &box) {
        box.m_list.setRows(listData);
        box.m_listName = listName;
    });
    box.m_list.selectFirst([&](const Choice &choice) { return choice.label == valueToSelect; });
    emit box.m_list.revealSelection();
    return box;
}

} // namespace velk
