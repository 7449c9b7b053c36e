#pragma once

#include "components/Layout.h"
#include "util/LocalisationStrings.h"

namespace velk {

/// The base of the full-width rows of a title and a value. A row never touches the settings: its screen
/// copies values in and out.
class SettingsItem : public QQuickItem, public LocalisationStrings
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString value READ value NOTIFY valueChanged)
    Q_PROPERTY(bool clickable READ clickable NOTIFY clickableChanged)

public:
    /// Appends a row to `group`, titled with the text of `titleKey`.
    template <class Row>
    static Row &add(QQuickItem &group, const QString &titleKey, const QString &value = {})
    {
        return Layout::create<Row>(QString("Components/") + Row::layout, group, [&](SettingsItem &row) {
            row.m_title = strings().getText(titleKey);
            row.setValue(value);
        });
    }

    QString title() const { return m_title; }

    /// The text shown.
    QString value() const { return m_value; }
    void setValue(const QString &value);

    /// A row that is not clickable has no arrow and no press highlight, and ignores taps.
    bool clickable() const { return m_clickable; }
    void setClickable(bool clickable);

    Q_INVOKABLE void tap();

signals:
    void valueChanged();
    void clickableChanged();
    void click();

private:
    QString m_title;
    QString m_value;
    bool m_clickable = true;
};

} // namespace velk
