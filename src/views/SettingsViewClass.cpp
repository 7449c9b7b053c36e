/*
 * Builds the settings screen as a list of rows and carries their values back into the
 * application's settings. On activation the rows are created and filed under one of three groups,
 * two of which are then shown or hidden as a whole. Each row that edits a setting also leaves a
 * closure in m_writeBacks, so edits stay in the rows until onRemove() runs the closures and saves.
 * The right PIN shows the advanced rows, and repeated clicks on the action bar flip the service
 * authentication rows.
 */
#include "views/SettingsViewClass.h"

#include "components/BusyBoxClass.h"
#include "components/InputQueryClass.h"
#include "components/MessageBoxClass.h"
#include "components/QuestionBoxClass.h"
#include "components/SettingsItemPlusMinusClass.h"
#include "components/SettingsItemSimpleClass.h"
#include "components/SettingsItemTextClass.h"
#include "events/dispatcher/RefreshDataTimerEventDispatcher.h"
#include "platform/Device.h"
#include "util/Constants.h"
#include "util/Helper.h"
#include "views/Outcome.h"

namespace velk {
namespace {

QString text(const QString &key)
{
    return Localisation::getInstance().getText(key);
}

// Values below 1 read as "never", so 0 does; 1 is followed by the singular word, and 5 by the
// plural.
QString getDataRefreshNameForValue(int minutes)
{
    if (minutes < 1)
        return text("global.never");
    return QString::number(minutes) + ' '
           + text(minutes == 1 ? "global.period.minute" : "global.period.minutes");
}

void updateLanguages()
{
    // The application listens, not the screen, which the runner may leave meanwhile. Of two requests for the
    // same running update only the later one reports.
    const QObject *listener = &VelkMobileApp::current();
    Localisation &strings = Localisation::getInstance();
    strings.removeEventListener(UpdateLanguagesEvent::EVENT_DONE, listener);

    // The box may be gone before the update ends; a QPointer turns null when its object is
    // destroyed, so the handler can tell. The listener is added before updateLanguages() is
    // called, so that even an immediate end is reported.
    const QPointer busyBox(&BusyBoxClass::open(text("admin.common.msg.loading")));
    strings.addEventListener<UpdateLanguagesEvent>(
        UpdateLanguagesEvent::EVENT_DONE, listener, [busyBox](const auto &event) {
            if (busyBox)
                busyBox->close();
            MessageBoxClass::open(text("global.languages.update"), outcomeText(event.error));
        });
    strings.updateLanguages();
}

} // namespace

void SettingsViewClass::onViewActivate()
{
    setTitle("Settings");
    addRows();
    // The rows must exist by now, since showGroup() reaches only those already in m_rows.
    showGroup(Group::ServiceAuthentication, false);
    // loadSettings() sets loadNull when nothing is stored, so on such a start the server and login
    // rows are open without the PIN.
    showGroup(Group::Advanced, app.settings.loadNull);
    connect(&navigator(), &ViewNavigator::actionBarClick, this, &SettingsViewClass::onActionBarClick);
}

void SettingsViewClass::onRemove()
{
    // Rows of hidden groups are written back as well. This has to come before saveSettings(),
    // which stores app.settings and does not look at the rows.
    for (const auto &writeBack : std::as_const(m_writeBacks))
        writeBack();
    app.saveSettings();
}

void SettingsViewClass::addRows()
{
    using enum Group;
    AppSettings &settings = app.settings;
    const QList<Choice> keyboards{{text("global.numeric"), 0}, {text("global.default"), 1}};
    const QList<Choice> postingTypes{{text("global.roomposting"), Constants::MINIBAR_POSTING_TYPE_ROOM},
                                     {text("global.guestposting"), Constants::MINIBAR_POSTING_TYPE_GUEST}};

    addText(Advanced, "global.velkserver", settings.server);
    addText(Advanced, "global.port", settings.port);
    addText(Advanced, "global.userName", settings.username);
    addText(Advanced, "admin.system.user.pin", settings.password, true);
    addYesNo(Advanced, "global.secure.connection", settings.secureConnection);
    addLanguage();
    addRefreshPeriod();
    addScale();
    // The comparison yields index 0 or 1, so a stored value other than 0 shows the second label
    // and cannot reach past the list.
    addChoice(Basic, "global.locationSearchKbType", settings.locationSearchDefKeyboard, keyboards,
              keyboards[settings.locationSearchDefKeyboard != 0].label);
    addChoice(Advanced, "global.minibarPostingType", settings.minibarPostingType, postingTypes,
              postingTypes[settings.minibarPostingType != 0].label);
    addYesNo(Advanced, "velk.settings.broadbandmode", settings.broadbandMode);
    addYesNo(Advanced, "velk.settings.roommode", settings.roomStatsEnabled);
    connect(&addRow<SettingsItemSimpleClass>(Basic, "global.languages.update",
                                             text("global.languages.update.click")),
            &SettingsItem::click, this, &SettingsViewClass::askToUpdateLanguages);
    connect(&addRow<SettingsItemSimpleClass>(Basic, "global.advancedsettings", text("global.action.show")),
            &SettingsItem::click, this, &SettingsViewClass::askForSettingsPin);
    addVersion();
    addYesNo(ServiceAuthentication, "global.forceWebServicesAuthentication", settings.forceServicesAuth);
    addText(ServiceAuthentication, "global.userName", settings.servicesUsername);
    addText(ServiceAuthentication, "global.password", settings.servicesPassword, true);
}

template <class Row>
Row &SettingsViewClass::addRow(Group group, const QString &titleKey, const QString &value)
{
    Row &row = SettingsItem::add<Row>(*Helper::findChild(this, "itemsGroup"), titleKey, value);
    // Only rows filed here follow their group when showGroup() changes its visibility.
    m_rows.insert(group, &row);
    return row;
}

void SettingsViewClass::addText(Group group, const QString &titleKey, QString &field, bool masked)
{
    auto &row = addRow<SettingsItemTextClass>(group, titleKey);
    row.valueIsMasked = masked;
    row.setRealValue(field);
    // Both names are references, so the closure refers to the row and the setting themselves and
    // stays valid after this method returns. A local value captured this way would dangle.
    m_writeBacks.append([&] { field = row.realValue(); });
}

template <class Field>
SettingsItemSelectClass &SettingsViewClass::addChoice(Group group, const QString &titleKey, Field &field,
                                                      const QList<Choice> &choices, const QString &shown)
{
    auto &row = addRow<SettingsItemSelectClass>(group, titleKey, shown);
    row.choices = choices;
    // An untouched row must hold the current setting, because its value is written back whether or
    // not the user picked anything. The cast below turns it back into the field's own type, such
    // as bool for a yes/no row.
    row.realValue = field;
    m_writeBacks.append([&] { field = Field(row.realValue); });
    return row;
}

void SettingsViewClass::addYesNo(Group group, const QString &titleKey, bool &field)
{
    const Choice yes{text("global.action.yes"), true};
    const Choice no{text("global.action.no"), false};
    addChoice(group, titleKey, field, {yes, no}, (field ? yes : no).label);
}

void SettingsViewClass::addLanguage()
{
    auto &row = addRow<SettingsItemSelectClass>(Group::Basic, "global.language", app.settings.language);
    for (const QString &language : strings().getLanguages())
        row.choices.append({language});
    // These choices carry no number: the language name is both label and value, so the shown text
    // is written back, not realValue.
    m_writeBacks.append([&] { app.settings.language = row.value(); });
}

void SettingsViewClass::addRefreshPeriod()
{
    QList<Choice> periods;
    // The closing 0 is the choice for no automatic refresh, which getDataRefreshNameForValue()
    // labels "never".
    for (const int minutes : {1, 2, 3, 4, 5, 10, 15, 20, 25, 30, 0})
        periods.append({getDataRefreshNameForValue(minutes), minutes});
    int &period = app.settings.refreshPeriod;
    auto &row = addChoice(Group::Advanced, "global.data.auto.refresh.title", period, periods,
                          getDataRefreshNameForValue(period));
    // A picked period is announced at once, not when the screen is left. This view changes the
    // setting only in onRemove(), so with 5 stored and 10 picked the call is notifyObservers(5,
    // 10).
    connect(&row, &SettingsItemSelectClass::listClosed, this, [&period](const Choice &picked) {
        RefreshDataTimerEventDispatcher::getInstance().notifyObservers(period, picked.value);
    });
}

void SettingsViewClass::addScale()
{
    auto &row = addRow<SettingsItemPlusMinusClass>(Group::Basic, "global.appscale");
    row.setRealValue(app.settings.customAppScale);
    m_writeBacks.append([&] { app.settings.customAppScale = row.realValue(); });
}

void SettingsViewClass::addVersion()
{
    const QString version =
        text("mobile.global.title") + " v" + Helper::insertTexts(Constants::currentVersion, text("pda.w38"));
    auto &row = addRow<SettingsItemSimpleScrollClass>(
        Group::Basic, "global.version",
        Helper::joinPresent({version, Constants::companyInfo(), Constants::zavUrl()}, "\r\n"));
    // Without an address there is nothing for a click to open, so the row then only shows its
    // text.
    row.setClickable(!Constants::zavUrl().isEmpty());
    connect(&row, &SettingsItem::click, this, [this] {
        QuestionBoxClass::ask(text("global.prompt.openurl")).whenAccepted(this, [] {
            Device::current().openUrl(QUrl::fromUserInput(Constants::zavUrl()));
        });
    });
}

void SettingsViewClass::showGroup(Group group, bool shown)
{
    for (SettingsItem *row : m_rows.values(group))
        row->setVisible(shown);
}

void SettingsViewClass::askForSettingsPin()
{
    auto &prompt = InputQueryClass::open(text("pda.w2"), {}, true);
    // An empty configured PIN unlocks nothing; without that test an empty entry would match it.
    // Once shown, the advanced rows stay so until the screen is left.
    prompt.whenAccepted(this, [this, &prompt] {
        if (!Constants::settingsPin().isEmpty() && prompt.value == Constants::settingsPin())
            showGroup(Group::Advanced, true);
        else
            MessageBoxClass::open(text("error.title"), text("str.new.error.nok"));
    });
}

void SettingsViewClass::askToUpdateLanguages()
{
    QuestionBoxClass::ask(text("global.languages.update.confirmation"), "global.languages.update")
        .whenAccepted(this, updateLanguages);
}

void SettingsViewClass::onActionBarClick()
{
    // The counter is not reset, so clicks 5, 10 and 15 each flip the group while click 4 does
    // nothing. One row's visibility stands for the whole group, as showGroup() sets all its rows
    // alike.
    constexpr int clicksToFlip = 5;
    if (++m_actionBarClickCounter % clicksToFlip == 0)
        showGroup(Group::ServiceAuthentication, !m_rows.value(Group::ServiceAuthentication)->isVisible());
}

} // namespace velk
