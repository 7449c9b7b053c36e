/*
 * Tests the skin on a simulated Handheld: the icons for room statuses, the space kept for the
 * status bar, and the paged list with its indicator. The tests start the app or log in, tap
 * through it, and then read geometry and properties from the QML items. In the paging test each
 * step builds on the state that the one before has left.
 */
#include "platform/Device.h"
#include "skin/Assets.h"
#include "skin/PagedListSkinClass.h"
#include "support/client/Handheld.h"

#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>

using namespace velk;
using namespace velk::test;

class SkinTest : public QObject
{
    Q_OBJECT

private slots:
    void roomStatusesDifferInShapeAndColour()
    {
        Handheld h;
        h.start();
        QQmlComponent icon(qmlEngine(&h.app()));
        icon.setData("import Velk.Skin\nIcon {}", {});

        QSet<QString> glyphs;
        QSet<QRgb> colours;
        for (int code = 0; code < 10; ++code) {
            const QString role = Assets::roomStatusRole(QString::number(code));
            glyphs.insert(Assets::glyph(role));
            const std::unique_ptr<QObject> image(icon.createWithInitialProperties({{"role", role}}));
            // The colour is read from a real Icon, because the tone is worked out in QML from the
            // role.
            colours.insert(image->property("tone").value<QColor>().rgb());
        }
        QVERIFY(glyphs.size() == 10 && !glyphs.contains(""));
        QCOMPARE(colours.size(), 10);
        // Anything but a single digit has no role.
        for (const char *code : {"", "10", "-1", "x"})
            QCOMPARE(Assets::roomStatusRole(code), "");
    }

    void newerIPhonesKeepTheirStatusBar()
    {
        // Both the system's name and its version count, and 10.1 must rank above 7, which a
        // comparison as text would get wrong.
        for (const auto &[os, top] : {std::pair{"iPhone OS 7.0.4", 40},
                                      {"iPad OS 10.1", 40},
                                      {"iPhone OS 6.1.3", 0},
                                      {"iPhone 8", 0},
                                      {"Linux kernel 7", 0}}) {
            Handheld h;
            Device::current().os = os;
            h.start();
            QCOMPARE(h.item("actionBar")->mapToScene({}).y(), top);
        }
    }

    void pagesStayAlignedAndMoveOnlyByTheirButtons()
    {
        Handheld h;
        h.logIn();
        h.tap({"Rapid response", "New task", "101", "Next"});
        h.waitIdle();
        auto *skin = qobject_cast<PagedListSkinClass *>(h.item("pagedList"));
        // Measures the scroll offset in page widths, so 1 is the second page whatever the screen's
        // size.
        const auto pageInView = [&] {
            return h.item("scroller")->property("contentX").toReal() / skin->width();
        };
        const auto dot = [&](int index) { return h.item("pageIndicator")->childItems().at(index); };
        QCOMPARE(pageInView(), 1);
        QCOMPARE(h.item("scroller")->height(), skin->height() - 48);
        QVERIFY(dot(0)->opacity() == 0.25 && dot(1)->opacity() == 1);

        // Turning the device changes the page width, so the offset must be adapted for the same
        // page to stay in view.
        h.resize(Handheld::portrait.transposed());
        QCOMPARE(pageInView(), 1);
        // Until touchInteraction is set, tapping a dot does nothing.
        h.tapOn(dot(2));
        QCOMPARE(pageInView(), 1);

        skin->setProperty("touchInteraction", true);
        for (const int page : {2, 0}) {
            h.tapOn(dot(page));
            QCOMPARE(pageInView(), page);
            // Scrolling moves the view but leaves the current index alone.
            QCOMPARE(skin->getCurrentPageIndex(), 1);
        }

        skin->setProperty("isHorizontal", false);
        QCOMPARE(h.item("pageIndicator")->position(), QPointF(skin->width() - 36, (skin->height() - 72) / 2));
        const QSignalSpy scrolls(skin, &PagedListSkinClass::scrollToPageIndex);
        // A tap on the indicator during a drag must not request a scroll.
        skin->dragging = true;
        skin->tapIndicator(12);
        QVERIFY(scrolls.isEmpty());
    }
};

QTEST_MAIN(SkinTest)
#include "SkinTest.moc"
