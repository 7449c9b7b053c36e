#pragma once

#include "chains/pdacontroller/TaskChains.h"
#include "components/SettingsItemSelectClass.h"
#include "views/LocalisableView.h"
#include "views/WorkArea.h"

namespace velk {

/// One task in full. Its status row moves it on, and shows the new state only once the server has accepted
/// it.
class TaskDetailsViewClass : public velk::LocalisableView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velk::Area::Id area MEMBER m_area REQUIRED)

private:
    void onViewActivate() override;
    void refreshStatusItem(int state);
    void onStatusItemSelected(const Choice &picked);

    /// The chain for a change, with all that tasks and complaints have in common filled in.
    template <class C>
    C &createChange(int status, const QString &comment);

    Area::Id m_area = {};
    bool m_readOnly = true;
    qint64 m_taskId = 0;
    SettingsItemSelectClass *m_statusItem = nullptr;
};

} // namespace velk
