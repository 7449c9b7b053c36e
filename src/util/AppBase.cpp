/*
 * Ties the one application object to the static access that other code uses. The constructor
 * registers the object, current hands it out, and the destructor takes down the shared instances
 * with it. The questions about the user are answered from the login data and rights held in the
 * object, and say no or none while those are absent.
 */
#include "util/AppBase.h"

#include "service/guiclientcontroller/GuiControllerServiceClient.h"
#include "service/pdacontroller/PDAServiceClient.h"
#include "service/resman/ResManServiceClient.h"
#include "service/str/StrServiceClient.h"
#include "util/Helper.h"
#include "util/Localisation.h"
#include "util/Replies.h"
#include "util/StringTokenizer.h"

namespace velk {
namespace {

AppBase *currentApp = nullptr;

} // namespace

AppBase::AppBase()
{
    Q_ASSERT(!currentApp);
    currentApp = this;
}

AppBase::~AppBase()
{
    Localisation::destroyInstance();
    GuiControllerServiceClient::destroyInstance();
    PDAServiceClient::destroyInstance();
    ResManServiceClient::destroyInstance();
    StrServiceClient::destroyInstance();
    // Cleared last, so that whatever runs while the instances go down can still call current().
    currentApp = nullptr;
}

AppBase &AppBase::current()
{
    Q_ASSERT(currentApp);
    return *currentApp;
}

Long AppBase::staffId() const
{
    return loggedInData ? Helper::toId(loggedInData->staffId) : std::nullopt;
}

void AppBase::forgetLogin()
{
    // ofUser and loginCount stay as they are, so hasRight goes on answering from the last user's
    // rights.
    loggedIn = false;
    loggedInData.reset();
}

bool AppBase::hasRight(const QString &rights) const
{
    if (!ofUser)
        return false;
    // One match is enough: "A,b" is met by a right named "B", as both sides are lowered. A right
    // without a name matches nothing.
    for (StringTokenizer names(rights.toLower(), ","); const Text name = names.nextToken();) {
        for (const IdBean &right : recordsOf(ofUser->rights)) {
            if (right.name && right.name->toLower() == name)
                return true;
        }
    }
    return false;
}

GuiControllerServiceClient &AppBase::guiClientController()
{
    return GuiControllerServiceClient::getInstance();
}

PDAServiceClient &AppBase::pdaServiceClient()
{
    return PDAServiceClient::getInstance();
}

ResManServiceClient &AppBase::appResManClient()
{
    return ResManServiceClient::getInstance();
}

StrServiceClient &AppBase::appStrClient()
{
    return StrServiceClient::getInstance();
}

} // namespace velk
