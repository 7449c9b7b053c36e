/*
 * Finds items by walking the visible item tree from the window's content item, and sends mouse and
 * key events to the window. Most steps end in settle(), so the next one sees a finished layout.
 * Waiting goes through waitUntil(), which fails the test once and then returns at once, so that
 * later steps do not wait in turn.
 */
#include "support/client/Finger.h"

#include <QTest>

namespace velk::test {
namespace {

bool isLabelWith(const QQuickItem *item, const QString &text)
{
    // Matching by class name and property works without Qt's private headers.
    return item->inherits("QQuickText") && item->property("text") == text;
}

bool isNamed(const QQuickItem *item, const QString &name)
{
    return item->objectName() == name || isLabelWith(item, name);
}

bool isInButton(const QQuickItem *item)
{
    return item && (item->inherits("QQuickAbstractButton") || isInButton(item->parentItem()));
}

/// In the order shown. A list also holds the rows that wait to be reused.
QList<QQuickItem *> rowsOf(QQuickItem *list)
{
    QList<QQuickItem *> rows;
    // A row counts only if the list itself returns it for its index. A leftover row may still
    // carry an index, but the list then gives another item or none.
    for (QQuickItem *child : list->property("contentItem").value<QQuickItem *>()->childItems()) {
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row),
                                  Q_ARG(int, child->property("index").toInt()));
        if (row == child)
            rows.append(row);
    }
    // The order of child items need not be the order on screen.
    std::ranges::sort(rows, {}, &QQuickItem::y);
    return rows;
}

/// The row of `list` that holds `item`.
QQuickItem *rowOf(const QQuickItem *list, QQuickItem *item)
{
    // Rows are children of the list's content item, so the row is the item whose grandparent is
    // the list. `item` must lie within such a row.
    while (item->parentItem()->parentItem() != list)
        item = item->parentItem();
    return item;
}

QPointF centreOf(const QQuickItem *item)
{
    return {item->width() / 2, item->height() / 2};
}

void scrollIntoView(QQuickItem *item)
{
    for (QQuickItem *area = item->parentItem(); area; area = area->parentItem()) {
        if (!area->inherits("QQuickFlickable"))
            continue;
        // The centre is measured in the area's viewport. With a height of 800 and y at 1000,
        // contentY grows by 600 and the centre lands at 400, the middle. Outer areas follow,
        // measured after the inner ones have moved.
        const qreal y = item->mapToItem(area, centreOf(item)).y();
        if (y < 0 || y >= area->height())
            area->setProperty("contentY", area->property("contentY").toReal() + y - area->height() / 2);
    }
}

QQuickItem *first(const QList<QQuickItem *> &items, std::predicate<QQuickItem *> auto matches)
{
    const auto found = std::ranges::find_if(items, matches);
    return found == items.end() ? nullptr : *found;
}

} // namespace

QList<QQuickItem *> Finger::itemsIn(QQuickItem *root, const char *className)
{
    // A null root is allowed, so callers can pass on the result of a lookup that found nothing.
    if (!root || !root->isVisible())
        return {};
    QList<QQuickItem *> items;
    if (root->inherits(className))
        items.append(root);
    for (QQuickItem *child : root->inherits("QQuickListView") ? rowsOf(root) : root->childItems())
        items += itemsIn(child, className);
    return items;
}

QStringList Finger::textsIn(QQuickItem *root)
{
    QStringList texts;
    for (const QQuickItem *label : itemsIn(root, "QQuickText")) {
        const QString text = label->property("text").toString();
        // A single private-use character is a glyph of an icon font, not text. Labels that are
        // still fading are left out too, by their own opacity.
        const bool isIcon = text.size() == 1 && text[0].category() == QChar::Other_PrivateUse;
        if (!text.isEmpty() && !isIcon && label->opacity() == 1)
            texts.append(text);
    }
    return texts;
}

QQuickItem *Finger::control(const QString &name) const
{
    // A label counts only inside a button, so a heading with the same text is not taken for the
    // control. The result is then the label, not the button around it.
    return first(itemsIn(window().contentItem()), [&](QQuickItem *item) {
        return item->isEnabled()
               && (item->objectName() == name || (isLabelWith(item, name) && isInButton(item)));
    });
}

QQuickItem *Finger::item(const QString &name) const
{
    return first(itemsIn(window().contentItem()), [&](QQuickItem *item) { return isNamed(item, name); });
}

bool Finger::shows(const QString &text) const
{
    return textsIn(window().contentItem()).contains(text);
}

bool Finger::waitUntil(const std::function<bool()> &condition, const QString &what)
{
    constexpr int patience = 30'000;
    if (QTest::currentTestFailed())
        return false;
    if (QTest::qWaitFor(condition, patience))
        return true;
    const QString shown = textsIn(window().contentItem()).join(" | ");
    QTest::qFail(qPrintable("Waited in vain for " + what + ". Shown: " + shown), __FILE__, __LINE__);
    return false;
}

void Finger::settle()
{
    QCoreApplication::sendPostedEvents();
    // Deferred deletions are requested by type, because the plain call above can leave them
    // queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QQuickItem *scroller : itemsIn(item("pagedList"), "QQuickFlickable")) {
        for (QObject *child : scroller->children()) {
            if (child->inherits("QQuickNumberAnimation"))
                QMetaObject::invokeMethod(child, "complete");
        }
    }
    // Sent directly, so the frame is handled before this returns.
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window(), &frame);
}

void Finger::tap(const QString &name)
{
    // Settles before each look, since the control may appear only after pending events or an
    // animation.
    const auto isThere = [&] {
        settle();
        return control(name) != nullptr;
    };
    if (waitUntil(isThere, name))
        tapOn(control(name));
}

void Finger::tap(const QStringList &names)
{
    for (const QString &name : names)
        tap(name);
}

void Finger::tapOn(QQuickItem *item)
{
    // QVERIFY leaves only the function it stands in, so later steps have to check for an earlier
    // failure themselves.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(item);
    scrollIntoView(item);
    beforeTap();
    // Mapped after scrolling, which may have moved the item.
    QTest::mouseClick(&window(), Qt::LeftButton, {}, item->mapToScene(centreOf(item)).toPoint());
    settle();
}

void Finger::type(const QString &text)
{
    // Each character goes out as an unknown key with its text, so no key code has to be found for
    // it.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, &window(), Qt::Key_unknown, QString(letter), {});
    settle();
}

void Finger::fill(const QString &name, const QString &text)
{
    tap(name);
    // Selects the old text and deletes it, so an empty `text` clears the input.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    type(text);
}

void Finger::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&window(), key, modifiers);
    settle();
}

void Finger::tabTo(const QString &name, bool backwards)
{
    // What a keyboard sends for Shift+Tab.
    const auto [key, modifiers] =
        backwards ? std::pair{Qt::Key_Backtab, Qt::ShiftModifier} : std::pair{Qt::Key_Tab, Qt::NoModifier};
    // The condition does the work as well: each poll presses at most one key and then reports
    // false, so the next poll judges the effect.
    const auto isThere = [&] {
        settle();
        QQuickItem *target = control(name);
        QQuickItem *focused = window().activeFocusItem();
        if (!target || !focused)
            return false;
        // A list with the focus hands it to its current row.
        QQuickItem *list = focused;
        while (list && !list->inherits("QQuickListView"))
            list = list->parentItem();
        if (list && list->isAncestorOf(target)) {
            const int current = list->property("currentIndex").toInt();
            // From current row 2 to wanted row 5 this takes three presses of Down, one per poll.
            const int wanted = rowOf(list, target)->property("index").toInt();
            if (wanted == current)
                return true;
            press(wanted > current ? Qt::Key_Down : Qt::Key_Up);
            return false;
        }
        // control() may have returned the label inside a button, while the focus is on the button.
        if (focused == target || (focused->inherits("QQuickAbstractButton") && focused->isAncestorOf(target)))
            return true;
        press(key, modifiers);
        return false;
    };
    waitUntil(isThere, "the focus on " + name);
}

} // namespace velk::test
