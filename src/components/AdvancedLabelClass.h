#pragma once

#include "util/Helper.h"

#include <QQuickItem>

namespace velk {

/// A wrapping label that announces every text it is given, so that the row around it measures itself again.
class AdvancedLabelClass : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY valueCommit)

public:
    QString text() const { return m_text; }

    void setText(const QString &text)
    {
        m_text = Helper::cutForDisplay(text);
        emit valueCommit();
    }

signals:
    void valueCommit();

private:
    QString m_text;
};

} // namespace velk
