#pragma once

#include "events/EventDispatcher.h"
#include "events/Singleton.h"
#include "events/UpdateLanguagesEvent.h"
#include "util/LanguageFile.h"

namespace velk {

struct ServiceFault;

/// The text lookup. A language's file is read at its first lookup and then serves for the whole run.
class Localisation : public Singleton<Localisation>, public EventDispatcher
{
public:
    /// The text of `key` in the language of the settings; the key itself when there is none.
    ///
    /// Keys that begin with "velk." are this client's own, which a server's files need not know. They fall
    /// back on the shipped files.
    QString getText(const QString &key);
    QString getTextLang(const Text &language, const QString &key);

    /// The pattern for dates with times.
    QString dateTimeFormat();
    /// `fault`, with the client's own text for it in the runner's language.
    ServiceFault translated(ServiceFault fault);

    QStringList getLanguages() const;
    bool copyDefLanguages();

    /// Fetches every language of the server, and ends in one UpdateLanguagesEvent. Answers 0 once started,
    /// and -1 if an update is running already, whose event is then the only one.
    int updateLanguages();

private:
    using Store = QHash<QString, LanguageFile::Texts>;

    static const LanguageFile::Texts *record(Store &store, QDir (*directory)(), const QString &language);
    Text shippedText(const QString &language, const QString &key);

    Store m_store;
    Store m_shipped;
    std::unique_ptr<QObject> m_update;
};

} // namespace velk
