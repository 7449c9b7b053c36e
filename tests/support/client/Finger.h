#pragma once

#include <QQuickItem>
#include <QQuickWindow>

namespace velk::test {

/// Works a window with real pointer and key events, and reads what it shows.
///
/// A control is named by a text that it shows or by its object name. A step that cannot be done fails the
/// test, and the steps after it do nothing.
class Finger
{
public:
    /// The first control of that name that takes input, or null.
    QQuickItem *control(const QString &name) const;
    /// The first visible item of that name, whether or not it takes input, or null.
    QQuickItem *item(const QString &name) const;
    /// Whether a label with exactly this text is visible.
    bool shows(const QString &text) const;
    /// The texts of the visible labels in `root`, in the order of the item tree.
    static QStringList textsIn(QQuickItem *root);
    /// The visible items in `root`, with itself, that are of a Qt class such as "QQuickText".
    static QList<QQuickItem *> itemsIn(QQuickItem *root, const char *className = "QQuickItem");

    /// Waits for the control, scrolls it into view and taps it.
    void tap(const QString &name);
    void tap(const QStringList &names);
    /// Taps where an item is, whatever lies there.
    void tapOn(QQuickItem *item);
    /// Types into whatever has the focus.
    void type(const QString &text);
    /// Taps an input and replaces its text.
    void fill(const QString &name, const QString &text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void back() { press(Qt::Key_Escape); }
    /// Presses Tab, or Shift+Tab, until the focus is on the control; for a row of a list, until it is on the
    /// list, and then the arrows until the list's cursor is on that row.
    void tabTo(const QString &name, bool backwards = false);

    /// Runs the event loop until `condition` holds; fails the test, naming `what`, if it never does.
    bool waitUntil(const std::function<bool()> &condition, const QString &what);
    /// Lays everything out, ends the animations, and destroys what was discarded.
    void settle();

protected:
    ~Finger() = default;

    virtual QQuickWindow &window() const = 0;
    /// Runs just before each tap, so that time may pass between taps as it does between a person's.
    virtual void beforeTap() {}
};

} // namespace velk::test
