#pragma once

#include "demo-hotel/Call.h"
#include "demo-hotel/Find.h"

#include <QDateTime>

#include <optional>

namespace velk::demo {

/// A guest or a member of staff.
struct Person {
    qint64 id = 0;
    QString salutation = nil;
    QString firstName = nil;
    QString lastName = nil;
    QString vipLevel = nil;
};

/// A member of staff who can log in.
struct Runner {
    QString username = {};
    QString pin = {};
    qint64 userId = 0;
    qint64 staffId = 0;
    Person person = {};
    QString department = {};
    QStringList rights = {};
    bool loggedOn = false;
    bool onBreak = false;
    QString language = "EN";
};

/// A room, or a place such as the lobby, which is not bookable.
struct Room {
    qint64 id = 0;
    QString name = {};
    int status = 0;
    bool bookable = true;
};

/// A guest's stay in a room.
struct Occupation {
    QString room = {};
    Person guest = {};
    QString guestCode = nil;
    QString reservationNo = nil;
};

/// An entry of one of the hotel's pick lists.
struct Choice {
    qint64 id = 0;
    QString name = {};
    QString code = nil;
};

/// A work area: its service type, the general property that names that type, and what can be asked for.
struct Area {
    QString property = {};
    Choice serviceType = {};
    QList<Choice> services = {};
};

/// A service request, assigned to a runner or else to a whole department.
struct Task {
    enum State { Sent = 2, Accepted = 3, Rejected = 4, Done = 5 };
    static constexpr qint64 nobody = -1;

    bool isOpen() const { return state != Rejected && state != Done; }

    qint64 id = 0;
    QString serviceType = {};
    QString serviceText = {};
    QString details = {};
    QString room = {};
    int state = Sent;
    qint64 staffId = nobody;
    QString department = nil;
    std::optional<Person> claimer = {};
    QDateTime scheduledAt = {};
    QDateTime modifiedAt = {};
};

/// A pop-up message for a runner.
struct Message {
    qint64 staffId = 0;
    QString text = {};
    QString priority = "Normal";
    QDateTime createdAt = QDateTime::currentDateTime();
};

/// A minibar article.
struct Article {
    int number = 0;
    QString code = nil;
    QString name = nil;
};

/// A minibar consumption, charged to a room or to one of its guests.
struct Posting {
    QString room;
    int articleNumber = 0;
    int amount = 0;
    QString guestCode;
};

/// A language file, as "key=text" lines.
struct Language {
    QString name = {};
    QStringList lines = {};
};

/// All that the hotel knows.
struct HotelData {
    /// A hotel of 200 rooms in the middle of a shift.
    static HotelData sample();

    Runner *runner(qint64 staffId);
    /// The first guest of a room; none for a vacant one.
    std::optional<Person> guestOf(const QString &room) const;

    QList<Runner> runners;
    QList<Room> rooms;
    QStringList roomStatuses; ///< By status number; nil for one that is not on offer.
    QList<Occupation> occupations;
    QList<Area> areas;
    QList<Task> tasks;
    QList<Choice> satisfactions;
    QList<Choice> compensations;
    QList<Message> messages;
    QList<Article> articles;
    QList<Posting> postings;
    QList<Language> languages;
};

} // namespace velk::demo
