#pragma once

#include "util/Constants.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velk {

/// The sizes among the Constants, for layouts.
class LayoutConstants : public QObject, private Constants
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Constants)
    QML_SINGLETON
    Q_PROPERTY(int queryBoxesPercentWidth MEMBER queryBoxesPercentWidth CONSTANT)
    Q_PROPERTY(int queryBoxesMaxPercentHeight MEMBER queryBoxesMaxPercentHeight CONSTANT)
    Q_PROPERTY(int busyBoxHeight MEMBER busyBoxHeight CONSTANT)
    Q_PROPERTY(int messageBoxMinHeight MEMBER messageBoxMinHeight CONSTANT)
    Q_PROPERTY(int multiLineMessageBoxMinHeight MEMBER multiLineMessageBoxMinHeight CONSTANT)
    Q_PROPERTY(int settingsItemMinHeight MEMBER settingsItemMinHeight CONSTANT)
    Q_PROPERTY(
        int settingsItemScrollMaxHeightMultiplier MEMBER settingsItemScrollMaxHeightMultiplier CONSTANT)
    Q_PROPERTY(int textFieldHeight MEMBER textFieldHeight CONSTANT)
    Q_PROPERTY(int listDefaultRowHeight MEMBER listDefaultRowHeight CONSTANT)
    Q_PROPERTY(int buttonWidth_240 MEMBER buttonWidth_240 CONSTANT)
    Q_PROPERTY(int buttonHeight_240 MEMBER buttonHeight_240 CONSTANT)
    Q_PROPERTY(int buttonLabelGap_240 MEMBER buttonLabelGap_240 CONSTANT)
    Q_PROPERTY(int buttonTilePadding_240 MEMBER buttonTilePadding_240 CONSTANT)
};

} // namespace velk
