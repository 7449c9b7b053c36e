/*
 * Checks the demo hotel as a client sees it, by raw HTTP requests with SOAP bodies over one
 * socket. Post builds a request, send writes it and waits for the reply, and the tests look for
 * fragments of that reply or ask the hotel for its calls and data. Each test starts with a new
 * hotel and a new connection, so changes to tasks and logins do not carry over. Requests are put
 * together by hand so that they can also be wrong in exact ways.
 */
#include "demo-hotel/DemoHotel.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

using namespace velk::demo;

namespace {

// Makes one typed argument: part(0, "long", "301") gives an element in0 of type s:long with the
// text 301. The prefixes i and s are bound by the envelope in Post::bytes(). The text goes in
// unescaped, so a caller has to escape it.
QByteArray part(int index, const QByteArray &type, const QByteArray &text)
{
    const QByteArray name = "in" + QByteArray::number(index);
    return '<' + name + " i:type='s:" + type + "'>" + text + "</" + name + '>';
}

/// A request as it goes over the wire, by default to the task-dispatch service.
struct Post {
    QByteArray operation;
    QByteArray parts = {};
    QByteArray path = "/qarn_pdacontroller/services/GuiPdaController";
    QByteArray xmlNamespace = "qarn_pdacontroller";
    // Matches the account that init() sets in the hotel.
    QByteArray account = "porter:secret";

    // The parts are inserted as they are, which lets a test break the XML on purpose. The length
    // is taken from the finished body, so even a malformed request is complete as HTTP.
    QByteArray bytes() const
    {
        const QByteArray body = "<e:Envelope xmlns:e='http://schemas.xmlsoap.org/soap/envelope/'"
                                " xmlns:s='http://www.w3.org/2001/XMLSchema'"
                                " xmlns:i='http://www.w3.org/2001/XMLSchema-instance'><e:Body><n:"
                                + operation + " xmlns:n='" + xmlNamespace + "'>" + parts + "</n:" + operation
                                + "></e:Body></e:Envelope>";
        return "POST " + path + " HTTP/1.1\r\nSOAPAction: \"\"\r\nAuthorization: Basic " + account.toBase64()
               + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }
};

const QByteArray anna = part(0, "long", "301");
const Post annasTasks{"getOpenTasksByStaff", anna};
const Post newTask{"newServiceTask", part(0, "string", "301") + part(1, "int", "-1")
                                         + part(2, "string", "Door lock") + part(3, "string", "Spa")
                                         + part(4, "string", "stuck &amp; loud")};

// The fixed time in the fourth part is what a later task list is searched for.
Post statusChange(const QByteArray &task, Task::State state)
{
    return {"taskStatusEvent2", anna + part(1, "long", task) + part(2, "int", QByteArray::number(state))
                                    + part(3, "dateTime", "2026-01-02T15:04:05.000Z")
                                    + "<in4 i:nil='true'/>"};
}

// The end of a reply that consists of one number. It includes the characters on both sides of the
// number, so outcome(0) does not match a 10.
QByteArray outcome(int number)
{
    return "xsi:type=\"xsd:int\">" + QByteArray::number(number) + "</multiRef></soapenv:Body>";
}

} // namespace

class DemoHotelTest : public QObject
{
    Q_OBJECT

    /// The next response on the one connection that a test uses; empty when the hotel hung up.
    QByteArray response()
    {
        // Replies are told apart by how they end: a closed envelope, an empty body, or a lost
        // connection. A timeout gives "no response", so that it cannot pass for a hang-up, which
        // gives an empty array. Waiting must run the event loop, because the hotel lives in the
        // same thread.
        QByteArray bytes;
        const auto isOver = [&] {
            bytes += m_socket.readAll();
            return bytes.endsWith("</soapenv:Envelope>\n") || bytes.endsWith("Content-Length: 0\r\n\r\n")
                   || m_socket.state() == QTcpSocket::UnconnectedState;
        };
        return QTest::qWaitFor(isOver) ? bytes : "no response";
    }

    QByteArray send(const Post &post)
    {
        m_socket.write(post.bytes());
        return response();
    }

    std::unique_ptr<DemoHotel> m_hotel;
    QTcpSocket m_socket;

private slots:
    void init()
    {
        m_hotel = std::make_unique<DemoHotel>();
        m_hotel->setAccount("porter", "secret");
        QVERIFY(m_hotel->listen(0));
        // Drops what is left of the previous test's connection; otherwise the socket could not
        // connect to the new hotel.
        m_socket.abort();
        m_socket.connectToHost("localhost", m_hotel->port());
        QVERIFY(m_socket.waitForConnected());
    }

    void refusesWhatBreaksTheContract_data()
    {
        QTest::addColumn<Post>("post");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("reason");
        // The reason names the row and is also the expected text, so each has to be unique.
        const auto row = [](const char *reason, const Post &post, const char *status = "500") {
            QTest::newRow(reason) << post << status << reason;
        };
        row("Wrong service account", {.operation = "getUsers", .account = "porter:guess"}, "401");
        row("No service at /elsewhere", {.operation = "getUsers", .path = "/elsewhere"});
        row("No such operation: {qarn:str}getUsers", {.operation = "getUsers", .xmlNamespace = "qarn:str"});
        row("No such operation: {qarn_pdacontroller}getUser", {"getUser", anna});
        row("Not a SOAP 1.1 request", {"getUsers", "<open>"});
        row("Too many parts", {"getUsers", anna});
        row("Missing part in1", {"runnerBreak", anna});
        // Both parts are present but in the wrong order, so the order counts as well as the names.
        row("Missing part in0", {"runnerBreak", part(1, "boolean", "true") + anna});
        row("Bad type of in0 (s:int -> long)", {"getPopups", part(0, "int", "301")});
        // The local name is right but the prefix stands for the envelope's namespace, so prefixes
        // have to be resolved.
        row("Bad type of in0 (e:long -> long)", {"getPopups", "<in0 i:type='e:long'>301</in0>"});
        row("Bad value of in0 (no long)", {"getPopups", "<in0 i:nil='true'/>"});
    }

    void refusesWhatBreaksTheContract()
    {
        QFETCH(Post, post);
        QSignalSpy refusals(m_hotel.get(), &DemoHotel::refused);
        // The second word of the status line: "HTTP/1.1 401 ..." gives "401".
        QTEST(QString(send(post).split(' ').value(1)), "status");
        QCOMPARE(refusals.size(), 1);
        QTEST(refusals[0][0].toString(), "reason");
        // A refused request is not recorded as a call.
        QVERIFY(m_hotel->calls().isEmpty());
    }

    // The PIN as typed is turned down with an empty array, its digest is accepted. The user list
    // in between shows that the failed attempt logged nobody in.
    void logsInByTheDigestOfThePin()
    {
        const auto login = [&](const QByteArray &secret) {
            return send(
                {"loginRunner", part(0, "string", "anna") + part(1, "string", secret) + "<in2 i:nil='1'/>"});
        };
        QVERIFY(login("1234").contains("soapenc:string[0]"));
        QVERIFY(!send({"getUsers"}).contains(">anna<"));
        QVERIFY(login("81dc9bdb52d04dc20036dbd8313ed055").contains(">301<"));
        QVERIFY(send({"getUsers"}).contains(">anna<"));
        QCOMPARE(m_hotel->callsOf("loginRunner").first(), QStringList({"anna", "1234", nil}));
    }

    // Done is not accepted for a task that has not been accepted first. After acceptance the list
    // shows the time that was sent along, and after Done the task drops out while 5002 remains.
    void aTaskIsOpenUntilAcceptedAndDone()
    {
        QVERIFY(!send(statusChange("5001", Task::Done)).contains(outcome(0)));
        QVERIFY(send(statusChange("5001", Task::Accepted)).contains(outcome(0)));
        QVERIFY(send(annasTasks).contains(">2026-01-02T15:04:05.000Z<"));
        QVERIFY(send(statusChange("5001", Task::Done)).contains(outcome(0)));
        const QByteArray left = send(annasTasks);
        QVERIFY(left.contains(">5002<") && !left.contains(">5001<"));
    }

    void newsIsListedAndPushed()
    {
        // Plays the handheld's listener, to which the hotel pushes its codes.
        QTcpServer device;
        QVERIFY(device.listen(QHostAddress::LocalHost));
        m_hotel->setPushPort(device.serverPort());
        // Codes add up over all connections, so the order of the pushes is checked too: 1 for the
        // new task, then 2 for the message about the rejected one.
        QByteArray codes;
        connect(&device, &QTcpServer::newConnection, [&] {
            QTcpSocket *socket = device.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, [&codes, socket] { codes += socket->readAll(); });
        });

        QVERIFY(send(newTask).contains(outcome(0)));
        QTRY_COMPARE(codes, "\1");
        QVERIFY(send(annasTasks).contains(">stuck &amp; loud<"));
        // The request names no service type; the hotel derives it from "Door lock".
        QCOMPARE(m_hotel->data().tasks.last().serviceType, "Repairs");

        send(statusChange("5001", Task::Rejected));
        QTRY_COMPARE(codes, "\1\2");
        QVERIFY(send({"getPopups", anna}).contains("Extra towels (205)"));
    }

    // Four mishaps are queued for one operation and used up in that order, one a call.
    void mishapsComeInTurnAndChangeNothing()
    {
        const qsizetype tasks = m_hotel->data().tasks.size();
        for (const Mishap mishap : {Mishap::Unauthorized, Mishap::ServerError, Mishap::Fault, Mishap::HangUp})
            m_hotel->failNext("newServiceTask", mishap);

        QVERIFY(send(newTask).startsWith("HTTP/1.1 401"));
        QVERIFY(send(newTask).startsWith("HTTP/1.1 500"));
        const QByteArray fault = send(newTask);
        // A fault comes with status 200, so only the body tells it from a success.
        QVERIFY(fault.startsWith("HTTP/1.1 200") && fault.contains("<soapenv:Fault>"));
        QCOMPARE(send(newTask), "");
        // The calls are recorded although none of them added a task.
        QCOMPARE(m_hotel->callsOf("newServiceTask").size(), 4);
        QCOMPARE(m_hotel->data().tasks.size(), tasks);
    }

    // A held operation does not block others: getPopups is answered on the same connection while
    // getUsers waits.
    void aHeldReplyWaitsAndMayOutliveItsConnection()
    {
        m_hotel->hold("getUsers");
        m_socket.write(Post{"getUsers"}.bytes());
        // The hotel must have taken up the held call before the next request is sent.
        QTRY_COMPARE(m_hotel->calls().size(), 1);
        QVERIFY(!send({"getPopups", anna}).contains("getUsersResponse"));
        m_hotel->release("getUsers");
        QVERIFY(response().contains("getUsersResponse"));

        m_hotel->hold("getUsers");
        m_socket.write(Post{"getUsers"}.bytes());
        // The third call, after the first getUsers and getPopups.
        QTRY_COMPARE(m_hotel->calls().size(), 3);
        m_hotel->close();
        QCOMPARE(response(), "");
        // The connection for this reply is gone, and releasing it must do no harm.
        m_hotel->release("getUsers");
    }

    // A record and each number in it are written apart from the place where they are used, which
    // only refers to them: the article becomes id0 and its number 7 becomes id1. Texts stay in the
    // record, escaped, and a null text is marked as nil.
    void writesRecordsAndNumbersAsReferences()
    {
        const Value article = Value::record("OfPMSArticle", {{"articleCode", Value::text(nil)},
                                                             {"articleName", Value::text("<Rosé>")},
                                                             {"id", Value::number(7, "soapenc:long")}});
        m_hotel->answerNext("getPMSArticles", Value::array("OfPMSArticle", {article}));
        QString reply = send({"getPMSArticles"});
        // Taken out to keep the expected text short; the attribute is not checked here.
        reply.remove(" soapenv:encodingStyle=\"" + xmlns::soapenc + "\"");
        QCOMPARE(
            reply.mid(reply.indexOf("<service:")),
            R"(<service:getPMSArticlesResponse>)"
            R"(<getPMSArticlesReturn soapenc:arrayType="transfer:OfPMSArticle[1]" xsi:type="soapenc:Array">)"
            R"(<getPMSArticlesReturn href="#id0"/></getPMSArticlesReturn></service:getPMSArticlesResponse>)"
            R"(<multiRef id="id0" soapenc:root="0" xsi:type="transfer:OfPMSArticle">)"
            R"(<articleCode xsi:type="soapenc:string" xsi:nil="true"/>)"
            R"(<articleName xsi:type="soapenc:string">&lt;Rosé&gt;</articleName><id href="#id1"/></multiRef>)"
            R"(<multiRef id="id1" soapenc:root="0" xsi:type="soapenc:long">7</multiRef>)"
            "</soapenv:Body></soapenv:Envelope>\n");
    }
};

QTEST_GUILESS_MAIN(DemoHotelTest)
#include "DemoHotelTest.moc"
