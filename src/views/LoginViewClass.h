#pragma once

#include "chains/Chain.h"
#include "views/LocalisableView.h"

namespace velk {

/// The login screen. After the login it loads what the other screens need, and gives way to the main menu.
class LoginViewClass : public velk::LocalisableView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString username MEMBER m_username NOTIFY formChanged)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY formChanged)
    Q_PROPERTY(bool rememberUser MEMBER m_rememberUser NOTIFY formChanged)

public:
    QVariantList viewMenuItems() const override { return rootMenuItems(); }

    Q_INVOKABLE void logIn();

signals:
    void formChanged();

private:
    void onViewActivate() override;
    void onRemove() override;

    /// A chain of the current attempt.
    template <class C>
    C &createChain(auto onComplete)
    {
        return Chain::create<C>(m_attempt.get(), std::move(onComplete));
    }

    void remember(const QString &username, const QString &password);
    void loadUser();
    void loadAssociations();
    void loadCompensations();
    void loadSatisfactions();
    void refreshFilesIfDue();
    void openMainMenu();

    QString m_username = app.settings.username;
    QString m_password = app.settings.rememberUser ? app.settings.password : QString();
    bool m_rememberUser = app.settings.rememberUser;
    /// Owns the chains of the latest login, so that an earlier one that is still waiting goes no further.
    std::unique_ptr<QObject> m_attempt;
};

} // namespace velk
