#pragma once

#include "soap/ServiceFault.h"

#include <QList>
#include <QObject>

#include <chrono>
#include <functional>

class QNetworkAccessManager;

namespace velk {

/// Posts requests, each of which reaches the server at most once: none is repeated, redirected or sent
/// through a proxy. A reply is read no further than its limits, and never far ahead of the event loop. It
/// touches the network only from its first request on. Destroying it, which a callback may do, drops the
/// requests that are pending.
class HttpPost : public QObject
{
public:
    struct Request {
        QString url;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
    };

    struct Reply {
        int status;
        QByteArray body; ///< As much as arrived, as it came: nothing is inflated.
        /// The body is beyond the limit: none of it is given, and the rest was left unread.
        bool tooLarge = false;
    };

    struct Limits {
        /// A request is given up when its reply brings fewer than `progress` bytes in this time.
        std::chrono::milliseconds silence = std::chrono::seconds(60);
        qsizetype progress = 1024;
        qsizetype bodySize = 64 << 20;
    };

    using OnReply = std::function<void(const Reply &)>;
    using OnFailure = std::function<void(const ServiceFault &)>;

    /// One of the callbacks runs, once, from the event loop.
    void send(const Request &request, OnReply onReply, OnFailure onFailure);

    Limits limits;

private:
    QNetworkAccessManager &network();

    QList<QNetworkAccessManager *> m_networks;
    QObject m_exchanges; ///< Their parent. They go before the replies, which signal as they are destroyed.
};

} // namespace velk
