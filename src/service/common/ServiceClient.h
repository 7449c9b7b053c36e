#pragma once

#include "events/Singleton.h"
#include "soap/Types.h"

namespace velk {

/// The address of a service on the server that the settings name at this moment.
QString endpointFromSettings(QLatin1StringView path);

/// Makes a typed facade the one client of its service, whose calls go where the settings say.
template <class Client, class Facade>
class ServiceClient : public Singleton<Client>, public Facade
{
public:
    /// Throws when the client exists already.
    explicit ServiceClient(const Text &destination = {}, const Text &rootURL = {})
        : Facade(destination, rootURL)
    {}

    /// Fetch the client anew for every call: this is what applies the settings.
    static Client &getInstance()
    {
        Client &client = Singleton<Client>::getInstance();
        auto &binding = client.getWebService();
        binding.endpointURI = endpointFromSettings(binding.Path);
        return client;
    }
};

} // namespace velk
