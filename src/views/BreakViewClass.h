#pragma once

#include "views/LocalisableView.h"

namespace velk {

/// The break screen. The runner is on break for exactly as long as it is shown.
class BreakViewClass : public velk::LocalisableView
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// The end button, which works once.
    Q_INVOKABLE void endBreak();

private:
    void onViewActivate() override;
    void onRemove() override;

    /// Tells the server. `view` is the screen that asks, which may be gone before the answer comes.
    static void setOnBreak(bool onBreak, const QPointer<BreakViewClass> &view);
    static void onLateStart();

    bool m_lastOnBreak = false; ///< What the server last confirmed.
    bool m_endTapped = false;
};

} // namespace velk
