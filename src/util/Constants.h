/*
 * Gathers file names, task states, text keys and layout sizes as compile-time constants. The few
 * values that depend on the installation are functions instead, which ask Deployment anew at each
 * call.
 */
#pragma once

#include "domain/SettingsFile.h"
#include "platform/Deployment.h"

#include <array>

namespace velk {

/// The client's fixed values.
struct Constants {
    // Files in the storage directory.
    static constexpr auto settingsFileName = SettingsFile::fileName;
    // CachedLists finds its files by these names: after a change, a list stored under the old name
    // counts as missing and loads empty. Being declared with auto, the names are plain character
    // pointers, so == between two of them compares addresses and not texts.
    static constexpr auto locationsFileName = "VelkMobile.locations.bin";
    static constexpr auto servicesFileName = "VelkMobile.services.bin";
    static constexpr auto pmsArticlesFileName = "VelkMobile.pmsarticles.bin";

    // The states count from 0 and serve as positions in serviceRequestStatusString: SUBMITTED is 2
    // and so gets "str.service.status.sended". A state added or moved here needs the same change
    // there.
    enum TaskState {
        SERVICEREQUESTITEM_STATE_PRECREATED,
        SERVICEREQUESTITEM_STATE_CREATED,
        SERVICEREQUESTITEM_STATE_SUBMITTED,
        SERVICEREQUESTITEM_STATE_ACCEPTED,
        SERVICEREQUESTITEM_STATE_REJECTED,
        SERVICEREQUESTITEM_STATE_DONE,
        SERVICEREQUESTITEM_STATE_DELETED,
        SERVICEREQUESTITEM_STATE_FAILED,
        // This state and the next share their texts with CREATED and DELETED: positions 8 and 9 of
        // the array repeat the keys at 1 and 6.
        SERVICEREQUESTITEM_STATE_NOTSENDABLE_CREATED,
        SERVICEREQUESTITEM_STATE_NOTSENDABLE_DELETED,
    };

    /// The keys of the status texts, by task state. The last two states have no name.
    static constexpr std::array serviceRequestStatusString{
        "str.service.status.precreated", "str.service.status.created",  "str.service.status.sended",
        "str.service.status.accepted",   "str.service.status.rejected", "str.service.status.done",
        "str.service.status.deleted",    "str.service.status.failed",   "str.service.status.created",
        "str.service.status.deleted",    "str.service.status.comment",  "str.service.status.complaint",
    };

    static constexpr int MINIBAR_POSTING_TYPE_ROOM = 0;
    static constexpr int MINIBAR_POSTING_TYPE_GUEST = 1;
    static constexpr int MINIBAR_GUEST_IDENT_NUMBER = 0;

    static constexpr int FILES_AUTOREFRESH_HOURS = 24;

    // The server properties whose values name the service types of the work areas.
    static constexpr auto SERVICE_TYPE_COMPLAINTS = "VelkMobileComplaintsServiceTypeName";
    static constexpr auto SERVICE_TYPE_REQUESTS = "VelkMobileRequestsServiceTypeName";
    static constexpr auto SERVICE_TYPE_ENGINEERING = "VelkMobileEngineeringServiceTypeName";

    // Helper::formatDateTime falls back to this when ICU refuses another pattern, so ICU must
    // accept it, or the date is shown as an empty text. Case matters: MM is the month, mm the
    // minutes.
    static constexpr auto defaultDateTimeFormat = "yyyy/MM/dd HH:mm:ss";
    // The $1 is a placeholder of the form that Helper::insertTexts fills, which makes this a
    // pattern and not yet a text to show.
    static constexpr auto currentVersion = "0.9.32, $1 VELK 2.6.1.425+";

    // Fixed for a run, but by the installation.
    static QString companyInfo() { return Deployment::current().makerCompany; }
    static QString zavUrl() { return Deployment::current().makerUrl; }
    static QString settingsPin() { return Deployment::current().settingsPin; }

    // Layout sizes, in units at density 240.
    static constexpr int queryBoxesPercentWidth = 70;
    static constexpr int queryBoxesMaxPercentHeight = 80;
    static constexpr int busyBoxHeight = 150;
    static constexpr int messageBoxMinHeight = 220;
    static constexpr int multiLineMessageBoxMinHeight = 250;
    static constexpr int settingsItemMinHeight = 90;
    // A factor and not a size, so it is not to be scaled with the density.
    static constexpr int settingsItemScrollMaxHeightMultiplier = 3;
    static constexpr int textFieldHeight = 50;
    static constexpr int listDefaultRowHeight = 66;
    // At density 480 this size doubles, from 135 to 270.
    static constexpr int buttonWidth_240 = 135;
    static constexpr int buttonHeight_240 = 135;
    static constexpr int buttonLabelGap_240 = 7;
    static constexpr int buttonTilePadding_240 = 10;
};

} // namespace velk
