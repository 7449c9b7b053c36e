#pragma once

#include "components/View.h"
#include "views/VelkMobileApp.h"

namespace velk {

/// The base of the client's screens.
class LocalisableView : public velk::View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")

public:
    /// A tap on one of the rootMenuItems().
    void onItemClick(const QString &id) override;

protected:
    /// The view menu of the two screens at the bottom of the stack: settings and, but on iOS, exit.
    static QVariantList rootMenuItems();

    VelkMobileApp &app = VelkMobileApp::current();
};

} // namespace velk
