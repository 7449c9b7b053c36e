/*
 * Opens the popup boxes in a running application and checks their size, buttons, focus, keys and
 * results as a user would meet them. Each test gets a fresh Handheld and runs twice, once in
 * portrait and once in landscape. Tests open a box through its static open or ask, act on it by
 * taps and keys, and read either the box's items or the result that resultOf caught on removal.
 * Geometry is read only after the application has settled.
 */
#include "components/BusyBoxClass.h"
#include "components/InputQueryClass.h"
#include "components/MessageBoxClass.h"
#include "components/MultiLineInputQueryClass.h"
#include "components/PlusMinusQueryClass.h"
#include "components/QuestionBoxClass.h"
#include "components/SelectQueryClass.h"
#include "components/SettingsItemSelectClass.h"
#include "components/SettingsItemSimpleClass.h"
#include "support/client/Handheld.h"
#include "util/Helper.h"

#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

using namespace velk;
using namespace velk::test;

// The members h and the global size row carry the state; init builds the application anew for each
// test and cleanup destroys it.
class BoxesTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Handheld> h;

    // The panel of the box opened last, in scene coordinates. Settling first matters, as the
    // layout would otherwise be read before it is final.
    QRectF panel() const
    {
        h->settle();
        const QQuickItem *item = Helper::findChild(h->app().popUps->boxes().last(), "panel");
        return item->mapRectToScene(item->boundingRect());
    }

    /// Where the box will leave its `result`.
    std::shared_ptr<std::optional<bool>> resultOf(LocalisablePopupBox &box)
    {
        // Shared between the caller and the connection, so the value can still be read once the
        // box is gone. It stays empty until the box is removed, which lets a test tell an open box
        // from one that ended with false.
        auto result = std::make_shared<std::optional<bool>>();
        connect(&box, &LocalisablePopupBox::removed, this, [result, &box] { *result = box.result; });
        return result;
    }

private slots:
    // Global data: every test of the class runs once for each of these rows.
    void initTestCase_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("portrait") << Handheld::portrait;
        QTest::newRow("landscape") << Handheld::portrait.transposed();
    }

    void init()
    {
        QFETCH_GLOBAL(QSize, size);
        h = std::make_unique<Handheld>();
        h->start();
        h->resize(size);
    }

    void cleanup() { h.reset(); }

    // A message takes 70% of the width and at least 220 in height. Four lines grow the panel
    // without making it scroll, and three choices give 3 * 66 + 32 = 230.
    void boxesFitTheirContentAndTheApplication()
    {
        MessageBoxClass::open("Title", "Short");
        QCOMPARE(panel().size(), QSizeF(h->app().width() * 0.7, 220));
        MessageBoxClass::open("Title", "1\r\n2\r\n3\r\n4");
        QVERIFY(panel().height() > 220 && !h->control("message")->property("interactive").toBool());
        BusyBoxClass::open("Busy");
        QCOMPARE(panel().height(), 150);
        SelectQueryClass::open({{"a"}, {"b"}, {"c"}}, {});
        QCOMPARE(panel().height(), 3 * 66 + 32);

        // 4500 characters exceed the limit of 80% of the height. The box stays open while the
        // window turns, so its size and centre must follow.
        MessageBoxClass::open("Title", QString("long ").repeated(900));
        for (const QSize size : {h->window().size(), h->window().size().transposed()}) {
            h->resize(size);
            QCOMPARE(panel().size(), QSizeF(size.width() * 0.7, size.height() * 0.8));
            QCOMPARE(panel().center(), QPointF(size.width(), size.height()) / 2);
        }
        // The text that does not fit has to be reachable by keyboard as well.
        h->tabTo("message");
        h->press(Qt::Key_Down);
        QVERIFY(h->control("message")->property("contentY").toReal() > 0);
    }

    // Yes and OK give true, No and Cancel give false.
    void onlyTheFirstButtonConfirms()
    {
        for (const auto &[button, isYesNo, expected] : {std::tuple{"Yes", true, true},
                                                        {"No", true, false},
                                                        {"OK", false, true},
                                                        {"Cancel", false, false}}) {
            const auto result = resultOf(QuestionBoxClass::open("Title", "Text", isYesNo));
            h->tap(button);
            QCOMPARE(*result, expected);
        }

        const auto result = resultOf(QuestionBoxClass::ask("Text"));
        // The position of the button is read directly here, so the layout has to be final.
        h->settle();
        QTest::mousePress(&h->window(), Qt::LeftButton, {},
                          h->control("Yes")->mapToScene({20, 20}).toPoint());
        QTest::mouseMove(&h->window(), {1, 1});
        QTest::mouseRelease(&h->window(), Qt::LeftButton, {}, {1, 1});
        QVERIFY(!*result); // slid off
        QTest::mouseClick(&h->window(), Qt::BackButton);
        QCOMPARE(*result, false);
    }

    // The picker goes first although it was opened last. After it the boxes close in the order of
    // their opening, "First" before "Second", and only when none is left does back leave the
    // screen.
    void backClosesAPickerAndOtherwiseTheOldestBox()
    {
        h->tap("settingsLabel");
        const auto first = resultOf(QuestionBoxClass::ask("First"));
        const auto second = resultOf(BusyBoxClass::open("Second"));
        const auto picker = resultOf(SelectQueryClass::open({{"a"}}, {}));
        h->back();
        QVERIFY(*picker == false && !*first);
        h->back();
        QVERIFY(*first == false && !*second);
        h->back();
        QCOMPARE(h->screen(), "SettingsView");
        h->back();
        QCOMPARE(h->screen(), "LoginView");
    }

    // The user name field has the focus when the box opens. Neither the tap nor the keys may get
    // through: no menu opens, nobody is logged in, and no X is typed. Closing the box returns the
    // focus, so "anna" becomes "anna!".
    void aBoxBlocksTouchAndKeysBeneathIt()
    {
        h->tap("txtUsername");
        BusyBoxClass::open("Busy");
        h->tapOn(h->item("actionButton"));
        for (const Qt::Key key : {Qt::Key_X, Qt::Key_Tab, Qt::Key_X, Qt::Key_Return, Qt::Key_Menu})
            h->press(key);
        QVERIFY(!h->app().navigator->viewMenuOpen() && !h->app().loggedIn && h->boxCount() == 1);

        h->back();
        h->type("!"); // the focus is back where it was
        QCOMPARE(h->item("txtUsername")->property("text"), "anna!");
    }

    void inputEndsOnEnterAndAMaskedOneCannotBeCopied()
    {
        // A known content, so that a copy by the keys below would show.
        QGuiApplication::clipboard()->setText("before");
        QString typed;
        // The box starts with "12" and typing adds to it, which gives "1234" and four bullets.
        auto &box = InputQueryClass::open("Title", "12", true);
        box.whenAccepted(this, [&] { typed = box.value; });
        h->type("34");
        QCOMPARE(h->control("value")->property("displayText"), "••••");
        h->press(Qt::Key_A, Qt::ControlModifier);
        h->press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), "before");
        h->press(Qt::Key_Return);
        QCOMPARE(typed, "1234");
    }

    // One step is 10 and the range is 50 to 150. From 140 two taps on plus reach 150 and stay
    // there; from 60 two on minus stop at 50. The automatic button sets 100 however often it is
    // tapped.
    void theStepperKeepsItsLimits()
    {
        const auto name = [](double value) { return QString::number(value); };
        for (const auto &[from, button, to] :
             {std::tuple{140, "btnPlus", 150}, {60, "btnMinus", 50}, {70, "btnAutomatic", 100}}) {
            PlusMinusQueryClass::open("Scale", from, name);
            h->tap({button, button});
            QCOMPARE(h->item("lblValue")->property("text"), name(to));
            h->back();
        }

        const auto &stepper = PlusMinusQueryClass::open("Scale", 100, name);
        h->settle();
        // Both presses of a double click must count, hence 100 to 120.
        QTest::mouseDClick(&h->window(), Qt::LeftButton, {},
                           h->item("btnPlus")->mapToScene({9, 9}).toPoint());
        QCOMPARE(stepper.value(), 120); // quick taps count too
    }

    // Return starts a new line here, where the single-line box would accept.
    void theCommentBoxTakesLinesAndRows()
    {
        auto &box = MultiLineInputQueryClass::open("Title", "Prompt");
        h->type("a");
        h->press(Qt::Key_Return);
        h->type("b");

        auto &row =
            SettingsItem::add<SettingsItemSelectClass>(box.additionalGroup(), "global.compensation", "twin");
        // Two choices share a label but not a value. The row knows its current choice by the label
        // "twin", so the first of them, with value 2, is taken.
        row.choices = {{"one", 1}, {"twin", 2}, {"twin", 3}};
        const QSignalSpy picks(&row, &SettingsItemSelectClass::listClosed);
        h->tap("Compensation");
        h->back();
        // Leaving the list by back sends no listClosed and closes the list only, not the comment
        // box beneath it.
        QVERIFY(picks.isEmpty() && h->boxCount() == 1);
        h->tabTo("Compensation");
        h->press(Qt::Key_Return);
        h->press(Qt::Key_Tab);
        h->press(Qt::Key_Return); // the first of that label is preselected
        QVERIFY(picks.size() == 1 && row.realValue == 2);
        QCOMPARE(box.value, "a\nb");
    }

    // One row is 90 high and the limit is three, 270. Three lines end up between the two, thirty
    // lines at the limit.
    void aRowOfSeveralLinesGrowsUpToThreeRows()
    {
        h->tap("settingsLabel");
        auto &row =
            SettingsItem::add<SettingsItemSimpleScrollClass>(*h->item("itemsGroup"), "global.details", "1");
        QCOMPARE(row.height(), 90);
        row.setValue("1\n2\n3");
        QVERIFY(row.height() > 90 && row.height() < 270);
        row.setValue(QString("line\n").repeated(30));
        QCOMPARE(row.height(), 270);
    }
};

QTEST_MAIN(BoxesTest)
#include "BoxesTest.moc"
