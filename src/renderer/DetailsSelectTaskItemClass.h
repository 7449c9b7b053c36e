#pragma once

#include "renderer/WizardPage.h"

namespace velk {

/// The page of one line of text: a new task's details, or the quantity of a posting.
class DetailsSelectTaskItemClass : public velk::WizardPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool numeric MEMBER numeric CONSTANT)

public:
    static constexpr auto layout = "DetailsSelectTaskItem";

    bool numeric = false;                         ///< Which soft keyboard comes up.
    std::function<bool(const QString &)> accepts; ///< By default any text will do, also the empty one.

    QString value() const { return m_value; }
    void setValue(const QString &value);

    void arrive() override { emit setTextFieldFocus(); }
    bool isComplete() const override { return !accepts || accepts(m_value); }

signals:
    void valueChanged();
    void setTextFieldFocus();

private:
    QString m_value;
};

} // namespace velk
