/*
 * Plays the hotel's server for the client, from data held in memory. A request passes from
 * receive(), which checks the account, to serve(), which records the call, and on to answer(),
 * which runs the operation or takes a queued surprise. The reply is then sent, or kept while its
 * operation is on hold. In the other direction, push() tells the client that there is something
 * new to fetch. The data, the recorded calls, the surprises and the held replies are shared by all
 * connections.
 */
#include "demo-hotel/DemoHotel.h"

#include "demo-hotel/ReplyWriter.h"
#include "demo-hotel/RequestReader.h"

#include <QTcpSocket>

namespace velk::demo {

namespace {

// The values go over the wire as a single byte, so they must match what the client expects.
enum PushCode : char { NewTask = 1, NewMessage = 2 };

// No response means that the connection is to be cut, which Reply::send() does.
std::optional<HttpResponse> responseFor(Mishap mishap)
{
    const QByteArray fault = writeFault("soapenv:Server", "The hotel is out of order", "Try again later");
    switch (mishap) {
    case Mishap::Unauthorized:
        return HttpResponse{HttpResponse::Unauthorized};
    case Mishap::ServerError:
        return HttpResponse{HttpResponse::ServerError, fault};
    case Mishap::Fault:
        return HttpResponse{HttpResponse::Ok, fault};
    // Half of the fault under a status of success, so only the reading of the body can fail.
    case Mishap::BrokenBody:
        return HttpResponse{HttpResponse::Ok, fault.first(fault.size() / 2)};
    case Mishap::HangUp:
        break;
    }
    return std::nullopt;
}

} // namespace

DemoHotel::DemoHotel(QObject *parent) : QObject(parent)
{
    setAccount(defaultUser, {});
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so they are taken until none is
        // left.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            auto *connection = new HttpConnection(socket);
            connect(connection, &HttpConnection::requested, this,
                    [this, connection](const HttpRequest &http) { receive(connection, http); });
        }
    });
}

void DemoHotel::setAccount(const QString &user, const QString &password)
{
    // Kept as the complete header value, so that receive() needs only one comparison.
    m_authorization = "Basic " + QString(user + ':' + password).toUtf8().toBase64();
}

bool DemoHotel::listen(quint16 port)
{
    if (!m_server.listen(QHostAddress::LocalHost, port))
        return false;
    // Read back from the server, because port 0 lets the system choose a free one.
    m_port = m_server.serverPort();
    return true;
}

void DemoHotel::close()
{
    // Closing the server only stops new connections; those already open have to be hung up one by
    // one.
    m_server.close();
    for (HttpConnection *connection : m_server.findChildren<HttpConnection *>())
        connection->hangUp();
}

void DemoHotel::sendTask(const Task &task)
{
    // Stored before the push, so that a client which fetches at once finds the task.
    m_data.tasks.append(task);
    push(NewTask);
}

void DemoHotel::sendMessage(const Message &message)
{
    m_data.messages.append(message);
    push(NewMessage);
}

QList<QStringList> DemoHotel::callsOf(const QString &operation) const
{
    QList<QStringList> arguments;
    for (const Call &call : m_calls) {
        if (call.operation == operation)
            arguments.append(call.arguments);
    }
    return arguments;
}

void DemoHotel::failNext(const QString &operation, Mishap mishap)
{
    // Shares one queue with answerNext(), so failures and answers for an operation come in the
    // order in which they were queued.
    m_surprises[operation].append(mishap);
}

void DemoHotel::answerNext(const QString &operation, const Value &value)
{
    m_surprises[operation].append(value);
}

void DemoHotel::hold(const QString &operation)
{
    // A second hold must not throw away the replies that the first one has collected.
    if (!m_held.contains(operation))
        m_held.insert(operation, {});
}

void DemoHotel::release(const QString &operation)
{
    // take() also ends the hold, so later calls are answered at once. For an operation that is not
    // held it gives an empty list, and nothing is sent.
    for (const Reply &reply : m_held.take(operation))
        reply.send();
}

void DemoHotel::Reply::send() const
{
    if (!connection)
        return;
    if (response)
        connection->respond(*response);
    else
        connection->hangUp();
}

void DemoHotel::receive(HttpConnection *connection, const HttpRequest &http)
{
    if (http.headers.value("authorization") != m_authorization) {
        connection->respond({HttpResponse::Unauthorized});
        emit refused("Wrong service account");
        return;
    }
    try {
        serve(connection, readRequest(http));
    } catch (const BadRequest &bad) {
        connection->respond({HttpResponse::ServerError, writeFault("soapenv:Client", bad.reason)});
        emit refused(bad.reason);
    }
}

void DemoHotel::serve(HttpConnection *connection, const Request &request)
{
    const Call call{request.operation.name, request.arguments};
    // Recorded before the answer is made, so calls that fail or are held count as well.
    m_calls.append(call);
    // The operation runs now, even if its reply is held: the data changes on arrival, not on
    // release.
    const Reply reply{connection, answer(request)};
    if (m_held.contains(call.operation))
        m_held[call.operation].append(reply);
    else
        reply.send();
    emit called(call);
}

std::optional<HttpResponse> DemoHotel::answer(const Request &request)
{
    const Operation &operation = request.operation;
    QList<Surprise> &surprises = m_surprises[operation.name];
    // A mishap comes before the operation runs, so the data stays as it was. A queued value
    // replaces only the result, after the operation has done its work.
    if (!surprises.isEmpty() && std::holds_alternative<Mishap>(surprises.first()))
        return responseFor(std::get<Mishap>(surprises.takeFirst()));

    Value result = operation.run(*this, request.arguments);
    if (!surprises.isEmpty())
        result = std::get<Value>(surprises.takeFirst());
    return HttpResponse{HttpResponse::Ok,
                        writeReply(operation.name, result, request.service.xmlNamespace, m_namespaces)};
}

void DemoHotel::push(char code)
{
    // Port 0 means that there is no client to tell.
    if (m_pushPort == 0)
        return;
    // A connection for each code, since the client reads only the first byte of what arrives together.
    auto *socket = new QTcpSocket(this);
    connect(socket, &QTcpSocket::connected, socket, [socket, code] {
        socket->putChar(code);
        socket->disconnectFromHost();
    });
    // A connection that is never made emits no disconnected(), so the error has to free the socket
    // too.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::errorOccurred, socket, &QObject::deleteLater);
    // Only this machine can log in, whatever address its login reported.
    socket->connectToHost(QHostAddress::LocalHost, m_pushPort);
}

} // namespace velk::demo
