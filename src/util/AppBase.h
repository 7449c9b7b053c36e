#pragma once

#include "domain/AppSettings.h"
#include "domain/User.h"
#include "util/ServiceTypeAssociations.h"
#include "util/StringDisplayObject.h"

namespace velk {

class GuiControllerServiceClient;
class PDAServiceClient;
class ResManServiceClient;
class StrServiceClient;

/// The application object as the rooms below the screens see it: the settings, the runner's login with what
/// was loaded after it, and the service clients.
class AppBase
{
public:
    Q_DISABLE_COPY_MOVE(AppBase)

    static AppBase &current();

    AppSettings &settings = AppSettings::current();

    bool loggedIn = false;
    std::optional<User> loggedInData;
    int loginCount = 0; ///< Tells a late reply that the login it was for has been followed by another.

    // These outlast a logout, until the next login replaces them.
    Ref<OfUser> ofUser;
    ServiceTypeAssociations strMobileAssoc;
    Ref<ArrayOf_tns2_IdBean> strCompensations;
    Ref<ArrayOf_tns2_IdBean> strSatisfactions;
    std::optional<StringDisplayObject> lastSelectedLocation;
    bool inRoom = false;

    /// None while nobody is logged in, or if the server's text is no number.
    Long staffId() const;
    /// Ends the login on the device, without telling the server.
    void forgetLogin();
    /// Whether the user holds one of the comma-separated rights, in whatever case.
    bool hasRight(const QString &rights) const;

    // Each access points the client at the server that the settings name.
    static GuiControllerServiceClient &guiClientController();
    static PDAServiceClient &pdaServiceClient();
    static ResManServiceClient &appResManClient();
    static StrServiceClient &appStrClient();

protected:
    AppBase();
    /// Takes the clients along, and so ends every pending call.
    ~AppBase();
};

} // namespace velk
