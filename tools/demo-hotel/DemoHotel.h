#pragma once

#include "demo-hotel/HotelData.h"
#include "demo-hotel/HttpConnection.h"
#include "demo-hotel/Namespaces.h"
#include "demo-hotel/Value.h"

#include <QPointer>
#include <QTcpServer>

#include <variant>

namespace velk::demo {

struct Request;

/// The ways in which a call can be made to fail.
enum class Mishap {
    Unauthorized, ///< Status 401.
    ServerError,  ///< Status 500 with a SOAP Fault.
    Fault,        ///< Status 200 with a SOAP Fault.
    BrokenBody,   ///< Status 200 with half an envelope.
    HangUp,       ///< The connection closes without a reply.
};

/// A stand-in for the hotel's server on the loopback interface, for trying the client and for its tests.
class DemoHotel : public QObject
{
    Q_OBJECT

public:
    static constexpr auto defaultUser = "velkuser";

    explicit DemoHotel(QObject *parent = nullptr);

    /// The Basic credentials that every request must carry: at first the default user without a password.
    void setAccount(const QString &user, const QString &password);
    void setNamespaces(const RecordNamespaces &namespaces) { m_namespaces = namespaces; }
    /// The port of this machine to which news is pushed. Until it is set, nothing is.
    void setPushPort(quint16 port) { m_pushPort = port; }

    /// Port 0 picks a free one.
    bool listen(quint16 port);
    QString errorString() const { return m_server.errorString(); }
    /// The port last listened on, also after close().
    quint16 port() const { return m_port; }
    /// Stops listening and cuts every connection.
    void close();

    HotelData &data() { return m_data; }
    /// Adds a task and pushes the news.
    void sendTask(const Task &task);
    /// Adds a message and pushes the news.
    void sendMessage(const Message &message);

    /// The calls received, in order. A request that was refused is not among them.
    const QList<Call> &calls() const { return m_calls; }
    /// The arguments of each call of one operation.
    QList<QStringList> callsOf(const QString &operation) const;
    void clearCalls() { m_calls.clear(); }

    /// The operation's next call is recorded, not carried out, and fails. Several of these queue up.
    void failNext(const QString &operation, Mishap mishap);
    /// The operation's next call is carried out, but returns this value. It queues up with failNext().
    void answerNext(const QString &operation, const Value &value);
    /// The operation's calls are recorded and carried out at once, but their replies wait for release().
    void hold(const QString &operation);
    void release(const QString &operation);

signals:
    void called(const velk::demo::Call &call);
    /// A request had the wrong credentials or broke the services' contract.
    void refused(const QString &reason);

private:
    using Surprise = std::variant<Mishap, Value>;

    /// A response on its way; without one, the connection is cut instead.
    struct Reply {
        void send() const;

        QPointer<HttpConnection> connection;
        std::optional<HttpResponse> response;
    };

    void receive(HttpConnection *connection, const HttpRequest &http);
    void serve(HttpConnection *connection, const Request &request);
    std::optional<HttpResponse> answer(const Request &request);
    void push(char code);

    QTcpServer m_server;
    quint16 m_port = 0;
    quint16 m_pushPort = 0;
    QByteArray m_authorization;
    RecordNamespaces m_namespaces;
    HotelData m_data = HotelData::sample();
    QList<Call> m_calls;
    QHash<QString, QList<Surprise>> m_surprises;
    QHash<QString, QList<Reply>> m_held;
};

} // namespace velk::demo
