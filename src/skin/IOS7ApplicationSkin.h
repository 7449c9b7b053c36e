#pragma once

#include <QQuickItem>

namespace velk {

/// The application's outermost frame, which keeps its content below the status bar of iOS 7 and later.
class IOS7ApplicationSkin : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int inset READ inset CONSTANT)

public:
    explicit IOS7ApplicationSkin(QQuickItem *parent = nullptr);

    /// How far the content stands from the top.
    int inset() const { return m_inset; }

private:
    int m_inset;
};

} // namespace velk
