#pragma once

#include "util/LocalisationStrings.h"

#include <QQuickItem>

#include <any>

Q_MOC_INCLUDE("components/ViewNavigator.h")

namespace velk {

class ViewNavigator;

/// A screen of the view stack. It exists only while it is on top: covered, it is destroyed, and uncovered,
/// it is built anew from the data it was first given.
class View : public QQuickItem, public LocalisationStrings
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QQuickItem *titleContent MEMBER m_titleContent NOTIFY contentChanged)
    Q_PROPERTY(QQuickItem *actionContent MEMBER m_actionContent NOTIFY contentChanged)
    Q_PROPERTY(QVariantList viewMenuItems READ viewMenuItems CONSTANT)
    Q_PROPERTY(velk::ViewNavigator *navigator MEMBER m_navigator CONSTANT)

public:
    explicit View(QQuickItem *parent = nullptr);

    QString title() const { return m_title; }

    /// The entries of the view menu, each a map of `id`, `label` and `icon`.
    virtual QVariantList viewMenuItems() const { return {}; }
    virtual void onItemClick(const QString & /*id*/) {}

signals:
    void titleChanged();
    void contentChanged();

protected:
    /// The screen is built and on top of the stack. Called once.
    virtual void onViewActivate() = 0;
    /// The screen is being left or covered. Called once.
    virtual void onRemove() {}

    void setTitle(const QString &title);
    ViewNavigator &navigator() const { return *m_navigator; }
    bool isActive() const;

    /// Pops this screen, unless it has been left already.
    void close();

    /// The data that the screen was opened with, if it is a `Data`.
    template <class Data>
    const Data *viewData() const
    {
        return std::any_cast<Data>(&m_viewData);
    }

private:
    friend class ViewNavigator;

    QString m_title;
    QQuickItem *m_titleContent =
        nullptr; ///< While visible, it stands in the action bar in place of the title.
    QQuickItem *m_actionContent = nullptr;
    ViewNavigator *m_navigator = nullptr;
    std::any m_viewData;
};

} // namespace velk
