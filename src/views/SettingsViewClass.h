/*
 * Declares a screen whose add methods create rows, file them under a group that is shown or hidden
 * together and, where a row edits a setting, record how its value returns there.
 */
#pragma once

#include "components/SettingsItemSelectClass.h"
#include "views/LocalisableView.h"

namespace velk {

/// The settings screen. Its rows are filled from the settings, and written back and saved when it is left.
class SettingsViewClass : public velk::LocalisableView
{
    Q_OBJECT
    QML_ELEMENT

private:
    enum class Group { Basic, Advanced, ServiceAuthentication };

    void onViewActivate() override;
    void onRemove() override;

    void addRows();
    // The member templates are defined in the .cpp file, so they can be instantiated only there.
    template <class Row>
    Row &addRow(Group group, const QString &titleKey, const QString &value = {});
    void addText(Group group, const QString &titleKey, QString &field, bool masked = false);
    template <class Field>
    SettingsItemSelectClass &addChoice(Group group, const QString &titleKey, Field &field,
                                       const QList<Choice> &choices, const QString &shown);
    void addYesNo(Group group, const QString &titleKey, bool &field);
    void addLanguage();
    void addRefreshPeriod();
    void addScale();
    void addVersion();
    void showGroup(Group group, bool shown);

    void askForSettingsPin();
    void askToUpdateLanguages();
    void onActionBarClick();

    QMultiMap<Group, SettingsItem *> m_rows;
    // Each closure refers to a row and a setting, so both must still exist when onRemove() runs
    // them.
    QList<std::function<void()>> m_writeBacks;
    int m_actionBarClickCounter = 0;
};

} // namespace velk
