#pragma once

namespace velk {

class VelkMobileApp;

/// What the application does with the server's pushed news, and with a tap on the notification of one.
namespace News {

void listen(VelkMobileApp &app);

} // namespace News
} // namespace velk
