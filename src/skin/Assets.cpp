#include "skin/Assets.h"

#include "util/VelkDensityUtil.h"

#include <algorithm>

namespace velk {
namespace {

struct Image {
    const char *role;
    char16_t glyph;
    const char *tone = "";
};

// The comments give each glyph's name in Material Icons.
constexpr Image images[] = {
    {"Icon_main_Rapid_Response_menu", 0xeb49, "rapidResponse"}, // room_service
    {"Icon_main_Engineering_menu", 0xea3d, "engineering"},      // engineering
    {"Icon_main_Complaints_menu", 0xe87f, "complaints"},        // feedback
    {"Icon_main_Inspect_menu", 0xf0c5, "inspect"},              // fact_check
    {"Icon_RR_break", 0xeb44, "break"},                         // free_breakfast
    {"Icon_RR_logout", 0xe9ba, "neutral"},                      // logout
    {"Icon_RR_my_tasks", 0xe85d, "rapidResponse"},              // assignment
    {"Icon_RR_new_task", 0xf23a, "rapidResponse"},              // add_task
    {"Icon_RR_other_tasks", 0xf106, "rapidResponse"},           // person_search
    {"Icon_EN_my_tasks", 0xf10b, "engineering"},                // handyman
    {"Icon_EN_new_task", 0xf23a, "engineering"},                // add_task
    {"Icon_EN_other_tasks", 0xf106, "engineering"},             // person_search
    {"Icon_CP_my_complaints", 0xe560, "complaints"},            // rate_review
    {"Icon_CP_new_complaint", 0xe266, "complaints"},            // add_comment
    {"Icon_CP_other_complaints", 0xf106, "complaints"},         // person_search
    {"Icon_Common_popups", 0xe158, "neutral"},                  // mail
    {"Icon_Inspect_minibar", 0xea60, "inspect"},                // liquor
    {"Icon_Inspect_roomstatus", 0xeb4f, "inspect"},             // meeting_room
    {"Icon_Inspect_roomstatus0", 0xe002, "red"},                // warning
    {"Icon_Inspect_roomstatus1", 0xe65f, "blue"},               // auto_awesome
    {"Icon_Inspect_roomstatus2", 0xf0ff, "amber"},              // cleaning_services
    {"Icon_Inspect_roomstatus3", 0xe644, "purple"},             // do_not_disturb_on
    {"Icon_Inspect_roomstatus4", 0xef76, "green"},              // verified
    {"Icon_Inspect_roomstatus5", 0xe869, "engineering"},        // build
    {"Icon_Inspect_roomstatus6", 0xe897, "complaints"},         // lock
    {"Icon_Inspect_roomstatus7", 0xe53a, "teal"},               // hotel
    {"Icon_Inspect_roomstatus8", 0xea5b, "neutral"},            // hourglass_top
    {"Icon_Inspect_roomstatus9", 0xe887, "magenta"},            // help
    {"Icon_view_settings", 0xe8b8},                             // settings
    {"Icon_view_middle_settings", 0xe429},                      // tune
    {"Icon_construction", 0xea3c},                              // construction
    {"IconSearch", 0xe8b6},                                     // search
    {"IconReload", 0xe5d5, "blue"},                             // refresh
    {"IconCheck", 0xe5ca},                                      // check
    {"IconExit", 0xe8ac},                                       // power_settings_new
    {"arrowImg", 0xe5cc},                                       // chevron_right
    {"splashImage", u'V'},
    {"splashImage160", u'V'},
    {"splashImage240", u'V'},
    {"splashImage320", u'V'},
};

const Image *find(const QString &role)
{
    const auto image = std::ranges::find(images, role, [](const Image &i) { return QLatin1String(i.role); });
    return image == std::end(images) ? nullptr : image;
}

} // namespace

QString Assets::glyph(const QString &role)
{
    const Image *image = find(role);
    return image ? QString(QChar(image->glyph)) : QString();
}

QString Assets::tone(const QString &role)
{
    const Image *image = find(role);
    return image ? image->tone : "";
}

QString Assets::splashRole()
{
    const QString role = "splashImage" + QString::number(VelkDensityUtil::getRuntimeDPI());
    return find(role) ? role : "splashImage";
}

QString Assets::roomStatusRole(const QString &code)
{
    const QString role = "Icon_Inspect_roomstatus" + code;
    return !code.isEmpty() && find(role) ? role : QString();
}

} // namespace velk
