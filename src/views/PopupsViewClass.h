/*
 * Holds the pop-up messages as rows and hands them to QML. The property can be constant because
 * the list object stays the same while its rows are replaced.
 */
#pragma once

#include "components/RowList.h"
#include "renderer/PopupMessage.h"
#include "views/LocalisableView.h"

namespace velk {

/// The runner's pop-up messages, which are the same in every area.
class PopupsViewClass : public velk::LocalisableView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velk::SelectionList *popupsList READ popupsList CONSTANT)

public:
    SelectionList *popupsList() { return &m_messages; }

private:
    void onViewActivate() override;

    // Pairs each value's name with the PopupMessage member that supplies it.
    RowList<PopupMessage> m_messages{{"createdValue", &PopupMessage::createdValue},
                                     {"priorityValue", &PopupMessage::priorityValue},
                                     {"messageValue", &PopupMessage::messageValue}};
};

} // namespace velk
