/*
 * Runs one long tour of the app for each combination of language, scale and orientation. At each
 * stop look() lets the screen settle, saves a picture if asked to, and checks the labels, the
 * accessible names and the Tab round. The three walks share one handheld, so each relies on where
 * the one before it stopped: walkSettings returns by the logo button, walkTasks ends the break it
 * began, and walkWizards leaves the logout question open and therefore has to be last.
 */
#include "platform/Deployment.h"
#include "support/client/Handheld.h"

#include <QAccessible>
#include <QDir>
#include <QRegularExpression>
#include <QTest>

using namespace velk;
using namespace velk::test;

/// Walks through every screen and box, in both languages and at every size, and looks at each.
/// With VELK_SCREENSHOTS set to a directory it also saves their pictures there.
class EveryScreenTest : public QObject
{
    Q_OBJECT

private:
    // Cuts the item's scene rectangle down by each ancestor that clips. A label from y 90 to 110
    // in a list that ends at 100 gives 90 to 100; one scrolled out altogether gives an empty
    // rectangle, which inspect() skips.
    static QRectF visibleArea(const QQuickItem *item, QRectF area)
    {
        area = item->mapRectToScene(area);
        for (const QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
            if (parent->clip())
                area &= parent->mapRectToScene(parent->boundingRect());
        }
        return area;
    }

    // A ListView puts its rows into an inner content item, so the view is the row's grandparent,
    // not its parent.
    static bool isListRow(const QQuickItem *control)
    {
        const QQuickItem *parent = control->parentItem();
        return parent && parent->parentItem() && parent->parentItem()->inherits("QQuickListView");
    }

    /// Whether Tab passes a control by design: a list's rows, which the arrows reach, and rows that only
    /// show.
    static bool isPassedByTab(const QQuickItem *control)
    {
        // A control without an "item" property gives a null pointer here, so unless it is a list
        // row, Tab has to reach it.
        const auto *settingsItem = control->property("item").value<QObject *>();
        return isListRow(control) || (settingsItem && !settingsItem->property("clickable").toBool());
    }

    /// Labels show no keys, stay on the screen and keep clear of each other; controls have names, and a
    /// list's rows say that they are its items.
    static void inspect(QQuickItem *root, const QRectF &screen)
    {
        // Matches an untranslated key such as pda.w19 or global.languages.update at the start of a
        // text. "Done." does not match: it begins with a capital, and nothing follows its dot.
        static const QRegularExpression key(R"(^[a-z]+(\.\w+)+\b)");
        QList<std::pair<QString, QRectF>> seen;
        for (QQuickItem *label : Finger::itemsIn(root, "QQuickText")) {
            const QString text = Finger::textsIn(label).value(0);
            // Without the leading, in which neighbouring lines may well meet.
            const QRectF area = visibleArea(label, label->boundingRect().adjusted(2, 4, -2, -4));
            if (text.isEmpty() || area.isEmpty())
                continue;
            QVERIFY2(!key.match(text).hasMatch(), qPrintable("A key shows: " + text));
            QVERIFY2(screen.contains(area), qPrintable("Off the screen: " + text));
            // Each label is compared with those accepted before it, so a pair is tested once.
            // Edges that merely touch do not count as an overlap.
            for (const auto &[otherText, otherArea] : seen)
                QVERIFY2(!area.intersects(otherArea), qPrintable(text + " overlaps " + otherText));
            seen.append({text, area});
        }
        for (const char *kind :
             {"QQuickAbstractButton", "QQuickTextInput", "QQuickTextEdit", "QQuickListView"}) {
            for (QQuickItem *control : Finger::itemsIn(root, kind)) {
                const QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
                const QString name = face->text(QAccessible::Name);
                QVERIFY2(!name.isEmpty() && !key.match(name).hasMatch(), control->metaObject()->className());
                QVERIFY2(!isListRow(control) || face->role() == QAccessible::ListItem, qPrintable(name));
            }
        }
    }

    /// The round that Tab makes from the focus reaches every control in `root`, and nothing behind it.
    static void checkTabReachesAll(QQuickWindow &window, QQuickItem *root)
    {
        // Without a focused item the round starts at root. It ends when an item comes up a second
        // time or the chain has no next one.
        QQuickItem *start = window.activeFocusItem() ? window.activeFocusItem() : root;
        QSet<QQuickItem *> reached{start};
        for (QQuickItem *item = start->nextItemInFocusChain(); item && !reached.contains(item);
             item = item->nextItemInFocusChain()) {
            // Items of other kinds may lie outside root, but a control met on the way has to be
            // inside it, or Tab would lead behind an open box.
            const bool isControl = item->inherits("QQuickControl") || item->inherits("QQuickTextInput")
                                   || item->inherits("QQuickTextEdit") || item->inherits("QQuickListView");
            QVERIFY2(!isControl || root->isAncestorOf(item),
                     qPrintable("Tab leaves for " + item->objectName()));
            reached.insert(item);
        }
        for (const char *kind :
             {"QQuickAbstractButton", "QQuickTextInput", "QQuickTextEdit", "QQuickListView"}) {
            for (QQuickItem *control : Finger::itemsIn(root, kind)) {
                const QString name = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
                // Disabled controls are let off, since Tab skips them.
                QVERIFY2(reached.contains(control) || !control->isEnabled() || isPassedByTab(control),
                         qPrintable("Tab does not reach " + name));
            }
        }
    }

    static void look(Handheld &h, const QString &name)
    {
        h.settle();
        // The data tag names the folder and the step the file, as in EN-100-portrait/menu.png. The
        // picture is taken before the checks, so a screen that fails them has been saved too.
        if (const QString directory = qEnvironmentVariable("VELK_SCREENSHOTS"); !directory.isEmpty()) {
            const QDir folder(directory + '/' + QTest::currentDataTag());
            QVERIFY(folder.mkpath(".") && h.window().grabWindow().save(folder.filePath(name + ".png")));
        }
        // The labels to check are those of the last box if one is open, else of the open view
        // menu, else of all that shares the navigator's parent.
        QQuickItem *top = h.app().navigator->viewMenuOpen() ? h.item("settings")->parentItem()
                                                            : h.app().navigator->parentItem();
        inspect(h.boxCount() ? h.app().popUps->boxes().last() : top,
                h.window().contentItem()->boundingRect());
        // The view menu gets no special treatment here: unless a box is open, the Tab round is
        // measured against the navigator's parent.
        checkTabReachesAll(h.window(),
                           h.boxCount() ? h.app().popUps->boxes().last() : h.app().navigator->parentItem());
    }

    // The walks find most controls by their translated text, looked up during the walk, so the
    // same steps work in English and German.
    static QString text(const char *key) { return Localisation::getInstance().getText(key); }

    static void walkSettings(Handheld &h)
    {
        h.tap("actionButton");
        look(h, "menu");
        h.tap("settings");
        look(h, "settings");
        h.tap(text("global.appscale"));
        look(h, "scale");
        h.tap({"btnAutomatic", "btnPlus", "btnOk"});
        look(h, "message");
        h.tap({"btnOk", text("global.advancedsettings")});
        h.type(Handheld::settingsPin);
        look(h, "pin");
        h.tap("btnOk");
        look(h, "settings-advanced");
        h.tap(text("global.data.auto.refresh.title"));
        look(h, "picker");
        h.back();
        for (int click = 0; click < 5; ++click)
            h.tapOn(h.item("Settings"));
        h.tap(text("global.password"));
        look(h, "text-input");
        h.back();
        look(h, "settings-services");
        h.tap(text("global.languages.update"));
        look(h, "question");
        h.tap({"btnCancel", "logoButton"});
    }

    static void walkTasks(Handheld &h)
    {
        h.tap(text("stapp.rr.title"));
        look(h, "hub");
        // Holding the answer keeps the busy box up while it is inspected. The release has to come
        // before waitIdle(), which would otherwise wait for an answer that is held back.
        h.hotel.hold("getOpenTasksByStaff");
        h.tap(text("stapp.rr.mytasks.title"));
        look(h, "busy");
        h.hotel.release("getOpenTasksByStaff");
        h.waitIdle();
        look(h, "tasks");
        h.tap("205");
        look(h, "details");
        h.tap(text("global.status"));
        look(h, "status-choice");
        h.tap(text("pda.w8"));
        h.type("On my way");
        look(h, "comment");
        // Arranged before btnOk sends the status, because it applies to the next call of that
        // name; the failure box looked at below comes from it.
        h.hotel.failNext("taskStatusEvent2", demo::Mishap::HangUp);
        h.tap("btnOk");
        h.box();
        look(h, "failure");
        h.tap({"btnOk", "logoButton", text("mobile.engineering.title")});
        look(h, "hub-engineering");
        h.tap(text("stapp.rr.popups.title"));
        h.waitIdle();
        look(h, "messages");
        h.tap({"logoButton", text("mobile.complaints.title")});
        look(h, "hub-complaints");
        h.tap({text("mobile.cp.mycomplaints.title"), text("str.service.status.accepted"),
               text("global.status"), text("pda.w9")});
        look(h, "comment-complaint");
        h.tap({"btnCancel", "logoButton", text("pda.w60"), "btnOk"});
        h.waitIdle();
        look(h, "break");
        // Ends the break, so that the next walk can start from the main view.
        h.tap("endBtn");
    }

    static void walkWizards(Handheld &h)
    {
        h.tap({text("stapp.rr.title"), text("stapp.rr.newtask.title")});
        h.fill("search", "20");
        look(h, "wizard-location");
        h.tap("btnCancel");
        h.waitIdle();
        // Taps the second cell of the first row. value() yields an empty text for a row or cell
        // that does not exist, where an index would assert.
        h.tap(h.rows().value(0).value(1));
        look(h, "wizard-service");
        h.tap("btnCancel");
        look(h, "wizard-details");
        h.back();
        h.tap({text("stapp.rr.otherlocations.title"), text("pda.w19")});
        look(h, "wizard-choice");
        h.tap({text("pda.w41"), "btnCancel"});
        look(h, "wizard-other-location");
        h.tap({"btnOk", text("pda.w19"), "btnCancel", "anna"});
        look(h, "wizard-attendant");
        h.tap("btnCancel");
        h.waitIdle();
        look(h, "tasks-attendant");

        h.tap({"logoButton", text("mobile.inspect.title")});
        look(h, "hub-inspection");
        h.tap({text("mobile.inspect.roomstatus.title"), "101"});
        look(h, "wizard-location-status");
        h.tap({"btnCancel", text("room.status0")});
        look(h, "wizard-status");
        h.back();
        h.tap(text("mobile.inspect.minibar.title"));
        h.fill("search", "205");
        h.tap("btnCancel");
        h.waitIdle();
        h.tap(h.rows().value(0).value(0));
        look(h, "wizard-guest");
        h.tap({"btnCancel", "Still water"});
        look(h, "wizard-article");
        h.tap("btnCancel");
        h.type("2");
        look(h, "wizard-amount");

        // Room mode is switched on this late because, with a room entered, the status wizard goes
        // without the location page that was looked at above.
        h.app().settings.roomStatsEnabled = true;
        h.tap({"logoButton", text("global.enterRoom"), "101"});
        look(h, "wizard-room");
        h.tap("btnCancel");
        look(h, "hub-room");
        h.tap({"logoButton", text("global.action.logout")});
        look(h, "logout");
    }

private slots:
    // Two languages, three scales and two orientations make 12 rows, from EN-50-portrait to
    // DE-150-landscape. transposed() swaps width and height.
    void everyScreenIsFitToBeSeen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QSize>("size");
        for (const char *language : {"EN", "DE"}) {
            for (const int scale : {50, 100, 150}) {
                QTest::addRow("%s-%d-portrait", language, scale) << language << scale << Handheld::portrait;
                QTest::addRow("%s-%d-landscape", language, scale)
                    << language << scale << Handheld::portrait.transposed();
            }
        }
    }

    void everyScreenIsFitToBeSeen()
    {
        QFETCH(QString, language);
        QFETCH(int, scale);
        QFETCH(QSize, size);
        Handheld h;
        // The stored settings are filled in before start(), so that the app comes up with them.
        h.stored->language = language;
        h.stored->customAppScale = scale;
        h.stored->broadbandMode = true;
        h.stored->minibarPostingType = 1;
        Deployment::current().makerCompany = "Example Ltd.";
        Deployment::current().makerUrl = "https://example.com";
        h.start();
        h.resize(size);

        look(h, "login");
        h.logIn();
        look(h, "main");
        walkSettings(h);
        walkTasks(h);
        walkWizards(h);
    }
};

QTEST_MAIN(EveryScreenTest)
#include "EveryScreenTest.moc"
