/*
 * Builds the demo hotel in memory: runners, rooms, guests, services, tasks, messages, articles and
 * languages. The helper functions each return one list, and sample() puts them into a HotelData in
 * an order that matters, since occupations are made from the rooms, and tasks look up runners and
 * guests in the hotel that is being filled. Names tie the lists together: a task or a stay refers
 * to its room by name, and a task to its service by text. Times are counted back from the moment
 * of the call, so the data looks recent at each start.
 */
#include "demo-hotel/HotelData.h"

#include <QFile>

namespace velk::demo {

namespace {

// Staff ids count up from Anna, so Emil is 305. They are separate from the user ids (11 to 15) and
// the person ids (701 to 705) in runners(), and operations differ in which of them they expect.
enum Staff : qint64 { Anna = 301, Ben, Carla, David, Emil };

// These names are shared by areas() and tasks(), so that a task carries exactly the name of its
// service type.
constexpr auto requests = "Guest requests";
constexpr auto repairs = "Repairs";
constexpr auto complaints = "Complaints";
constexpr auto frontOffice = "Front office";

QDateTime minutesAgo(int minutes)
{
    return QDateTime::currentDateTime().addSecs(-60 * minutes);
}

QList<Runner> runners()
{
    // These lists differ per runner so that each login shows another case. Anna gets all five
    // names, while Emil's entry gives none.
    const QStringList everything{"MobileRapidResponse", "MobileEngineering", "MobileComplaints",
                                 "MobileInspect", "MobileBreak"};
    const QStringList technician{"MobileEngineering", "MobileBreak"};
    const QStringList attendant{"MobileRapidResponse", "MobileInspect"};
    const QStringList host{"MobileComplaints", "MobileBreak"};
    return {
        {"anna", "1234", 11, Anna, {701, "Ms", "Anna", "Keller"}, frontOffice, everything},
        {"ben", "2345", 12, Ben, {702, "Mr", "Ben", "Okafor"}, "Engineering", technician, true},
        {"carla", "3456", 13, Carla, {703, "Ms", "Carla", "Rossi"}, "Housekeeping", attendant, true},
        {"david", "4567", 14, David, {704, "Mr", "David", "Novak"}, "Guest relations", host, true},
        {"emil", "5678", 15, Emil, {705, "Mr", "Emil", "Berg"}, "Trainees"},
    };
}

QList<Room> rooms()
{
    // The status follows from the room number modulo 8, which spreads the values over each floor:
    // 101 % 8 is 5, so room 101 gets statuses[5], which is 1. The values must be usable positions
    // in the roomStatuses list of sample(); 3 is nil there and does not occur here.
    const QList<int> statuses{0, 1, 1, 2, 4, 1, 0, 4};
    QList<Room> rooms;
    for (int floor = 1; floor <= 5; ++floor) {
        for (int number = floor * 100 + 1; number <= floor * 100 + 40; ++number)
            rooms.append({9000 + number, QString::number(number), statuses[number % statuses.size()]});
    }
    // Bookable rooms have the ids 9101 to 9540, so the places start above them, with the lobby at
    // 9901.
    qint64 id = 9900;
    for (const char *place : {"Lobby", "Spa", "Restaurant", "Bar", "Gym", "Conference room", "Garage"})
        rooms.append({.id = ++id, .name = place, .bookable = false});
    return rooms;
}

QList<Occupation> occupations(const QList<Room> &rooms)
{
    // These stays are fixed because tasks() names their rooms. Room 205 has two guests, which
    // gives a lookup by room more than one result, and 312 is taken although its number ends in 2,
    // because the rule for vacant rooms applies only in the loop below.
    QList<Occupation> occupations{
        {"101", {801, "Mr", "Luis", "Ortega"}, "G801", "R-4101"},
        {"205", {802, "Dr", "Ann", "Brown", "2"}, "G802", "R-4205"},
        {"205", {803, "Mr", "Paul", "Brown"}, "G803", "R-4206"},
        {"312", {804, "Mr", "Tom", "Weber", "1"}, "G804", "R-4312"},
        {"418", {805, "Ms", "Mei", "Tan"}, "G805", "R-4418"},
    };
    const QStringList women{"Sofia", "Amélie", "Priya", "Ingrid", "Yuki"};
    const QStringList men{"Jonas", "Omar", "Mateo", "Łukasz", "Henry"};
    const QStringList families{"Müller", "Haddad", "O'Neill", "Silva", "Larsen",
                               "Kowal",  "Ito",    "Dubois",  "Shah"};
    for (const Room &room : rooms) {
        // The rooms that end in 2 or 7 stay vacant.
        if (!room.bookable || room.id % 5 == 2 || find(occupations, &Occupation::room, room.name))
            continue;
        // The count so far numbers the next guest, so the ids go on from 805 without a gap. The
        // first room filled here is 103: n is 5, which gives id 806, Ms Sofia Kowal, guest code
        // G806 and reservation R-5103. Full names repeat after 90 guests, but ids do not.
        const qsizetype n = occupations.size();
        // The women's size also limits the index into the men's list, so both lists must stay
        // equally long.
        const Person guest{801 + n, n % 2 ? "Ms" : "Mr", (n % 2 ? women : men)[n % women.size()],
                           families[n % families.size()]};
        occupations.append({room.name, guest, 'G' + QString::number(guest.id), "R-5" + room.name});
    }
    return occupations;
}

QList<Area> areas()
{
    // Each area has a property name, by which getGeneralProperty finds it, then its service type
    // and the services of that type. A service name must occur in one area only, since
    // newServiceTask derives the type from the name and takes the first match.
    return {
        {"VelkMobileRequestsServiceTypeName",
         {1, requests},
         {{101, "Extra towels", "TOWEL"},
          {102, "Baby cot", "COT"},
          {103, "Luggage", "BAG"},
          {104, "Ironing board", "IRON"},
          {105, "Extra pillow", "PILLOW"},
          {106, "Bucket of ice", "ICE"}}},
        {"VelkMobileEngineeringServiceTypeName",
         {2, repairs},
         {{201, "Air conditioning", "AC"},
          {202, "Dripping tap", "TAP"},
          {203, "Light out", "LIGHT"},
          {204, "Television", "TV"},
          {205, "Door lock", "LOCK"}}},
        {"VelkMobileComplaintsServiceTypeName",
         {3, complaints},
         {{301, "Noise", "NOISE"},
          {302, "Room not clean", "CLEAN"},
          {303, "Slow service", "SLOW"},
          {304, "Wrong bill", "BILL"}}},
    };
}

QList<Task> tasks(HotelData &hotel)
{
    // The service type and text repeat names from areas(). The luggage task belongs to nobody but
    // a department, and names its claimer itself because no guest stays in the lobby.
    QList<Task> tasks{
        {5001, requests, "Extra towels", "two large, one small", "205", Task::Sent, Anna},
        {5002, requests, "Baby cot", "before 18:00", "101", Task::Accepted, Anna},
        {5003, requests, "Luggage", "group of twelve arriving at the main entrance", "Lobby", Task::Sent,
         Task::nobody, frontOffice, hotel.guestOf("418")},
        {5004, requests, "Ironing board", "leave at the door", "312", Task::Accepted, Anna},
        {5005, repairs, "Air conditioning", "rattles at night", "418", Task::Sent, Anna},
        {5006, repairs, "Dripping tap", "bathroom, hot water", "205", Task::Accepted, Anna},
        {5007, repairs, "Light out", "above the pool steps", "Spa", Task::Sent, Anna},
        {5008, complaints, "Noise", "music from next door after midnight", "312", Task::Sent, Anna},
        {5009, complaints, "Slow service", "breakfast came 40 minutes late", "205", Task::Accepted, Anna},
        {5010, complaints, "Room not clean", "dust on the shelves", "523", Task::Sent, Anna},
        {5011, repairs, "Television", "no signal", "101", Task::Accepted, Ben},
        {5012, repairs, "Door lock", "key card needs three tries", "334", Task::Sent, Ben},
        {5013, requests, "Extra pillow", "no feathers", "205", Task::Sent, Carla},
        {5014, requests, "Bucket of ice", "with two glasses", "509", Task::Accepted, Carla},
        {5015, complaints, "Wrong bill", "parking charged twice", "418", Task::Accepted, David},
    };
    int age = 150;
    for (Task &task : tasks) {
        // A task with a known runner takes over that runner's department; otherwise the one given
        // in the list stays.
        if (const Runner *runner = hotel.runner(task.staffId))
            task.department = runner->department;
        if (!task.claimer)
            task.claimer = hotel.guestOf(task.room);
        // Tasks are nine minutes apart, from 141 minutes ago for the first to 15 for the last. An
        // accepted one was changed four minutes after it was scheduled: 5002 is scheduled 132
        // minutes ago and modified 128 minutes ago.
        age -= 9;
        task.scheduledAt = minutesAgo(age);
        task.modifiedAt = minutesAgo(task.state == Task::Accepted ? age - 4 : age);
    }
    return tasks;
}

Language language(const QString &name)
{
    // The texts come from the Qt resources built into the program. Text mode turns Windows line
    // ends into plain ones, so no carriage return stays at the end of a line.
    QFile file(":/demo-hotel/" + name + ".txt");
    file.open(QFile::ReadOnly | QFile::Text);
    Language language{name};
    for (QString line : QString::fromUtf8(file.readAll()).split('\n')) {
        // Blank lines and lines with # in the first column are left out. The two characters \n
        // become a real line break only after the split, so one entry can hold a text of several
        // lines.
        if (!line.trimmed().isEmpty() && !line.startsWith('#'))
            language.lines.append(line.replace("\\n", "\n"));
    }
    return language;
}

} // namespace

HotelData HotelData::sample()
{
    HotelData hotel;
    // The demo:: prefix is needed because the members of HotelData with the same names hide the
    // functions here.
    hotel.runners = demo::runners();
    hotel.rooms = demo::rooms();
    // The position in this list is the status number. The nil at 3 keeps 4 and 5 in their places
    // and marks a number that setRoomState refuses.
    hotel.roomStatuses = {"0", "1", "2", nil, "4", "5"};
    hotel.occupations = demo::occupations(hotel.rooms);
    hotel.areas = demo::areas();
    hotel.tasks = demo::tasks(hotel);
    hotel.satisfactions = {{41, "Delighted"}, {42, "Satisfied"}, {43, "Still unhappy"}};
    hotel.compensations = {
        {51, "Fruit basket"}, {52, "Free breakfast"}, {53, "Spa voucher"}, {54, "Upgrade"}};
    hotel.messages = {
        {Anna, "The service lift is out of order until noon. Please use the east stairs.", "High",
         minutesAgo(95)},
        {Anna, "Team briefing at 15:00 in the staff room.", "Normal", minutesAgo(40)},
        {Ben, "The new filters for the air conditioning have arrived.", "Normal", minutesAgo(70)},
    };
    hotel.articles = {
        {7001, "WAT", "Still water"}, {7002, "SPA", "Sparkling water"},
        {7003, "COL", "Cola"},        {7004, "ORA", "Orange juice"},
        {7005, "BEE", "Beer"},        {7006, "RED", "Red wine"},
        {7007, "GIN", "Gin"},         {7008, "TON", "Tonic"},
        {7009, "CHO", "Chocolate"},   {7010, "NUT", "Salted peanuts"},
    };
    hotel.languages = {language("EN"), language("DE")};
    return hotel;
}

} // namespace velk::demo
