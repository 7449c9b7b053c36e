#pragma once

#include "util/LocalisationStrings.h"

#include <QQuickItem>

namespace velk {

/// One step of a wizard. It lives as long as its wizard, and keeps its state while another page is shown.
class WizardPage : public QQuickItem, public LocalisationStrings
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QString title MEMBER title CONSTANT)

public:
    QString title;

    /// The page has become the current one.
    virtual void arrive() {}
    /// Whether the wizard may go on from this page.
    virtual bool isComplete() const = 0;

signals:
    /// What isComplete() answers may have changed.
    void changed();
};

} // namespace velk
