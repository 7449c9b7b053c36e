#include "domain/AppSettings.h"
#include "platform/Deployment.h"
#include "service/common/PropertyChangeEvent.h"
#include "service/guiclientcontroller/GuiControllerServiceClient.h"
#include "service/pdacontroller/PDAServiceClient.h"
#include "service/resman/ResManServiceClient.h"
#include "service/str/StrServiceClient.h"
#include "support/LoopbackServer.h"
#include "support/WireSample.h"

#include <QXmlStreamReader>

using namespace velk;

namespace {

constexpr qint64 BigId = 4611686018427387905;
constexpr auto pda = PDAServiceClient::getInstance;
constexpr auto tracking = StrServiceClient::getInstance;
constexpr auto resources = ResManServiceClient::getInstance;
constexpr auto controller = GuiControllerServiceClient::getInstance;

/// The call in a request on one line, "namespace operation in0:type=text ...", with types under fixed
/// prefixes.
QString callIn(const QByteArray &envelope)
{
    const QString xsi = "http://www.w3.org/2001/XMLSchema-instance";
    const QMap<QString, QString> known = {{"http://www.w3.org/2001/XMLSchema", "xsd"},
                                          {"http://schemas.xmlsoap.org/soap/encoding/", "enc"}};
    QMap<QString, QString> uris;
    QString call;
    int depth = 0;
    QXmlStreamReader xml(envelope);
    while (!xml.atEnd()) {
        xml.readNext();
        depth += xml.isStartElement() - xml.isEndElement();
        for (const auto &declared : xml.namespaceDeclarations())
            uris[declared.prefix().toString()] = declared.namespaceUri().toString();
        if (xml.isCharacters() && depth > 3) {
            call += xml.text();
        } else if (xml.isStartElement() && depth == 3) {
            call = xml.namespaceUri().toString() + ' ' + xml.name().toString();
        } else if (xml.isStartElement() && depth > 3) {
            const QStringList type = xml.attributes().value(xsi, "type").toString().split(':');
            const QString uri = uris[type.first()];
            call += QString(" %1:%2.%3=").arg(xml.qualifiedName(), known.value(uri, uri), type.last());
            call += xml.attributes().value("soapenc:arrayType");
            call += xml.attributes().value(xsi, "nil") == u"true" ? "nil" : "";
        }
    }
    return xml.hasError() ? xml.errorString() : call;
}

QByteArray pdaReply(const QByteArray &operation, const QByteArray &part, const QByteArray &header = {})
{
    return envelopeOf(responseOf("qarn_pdacontroller", operation, part), header);
}

} // namespace

class ClientTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<LoopbackServer> m_server;
    QStringList m_heard;

    QString nextCall()
    {
        const auto request = m_server->take();
        request.answer({}, 204);
        return callIn(request.body);
    }

    auto note(const QString &word)
    {
        return [this, word](const Event &) { m_heard << word; };
    }

    /// Answers the next request and waits until its token has told everybody.
    void answer(const std::shared_ptr<CallToken> &token, const QByteArray &body, int status = 200)
    {
        m_server->take().answer(body, status);
        await(token);
    }

    static void await(const std::shared_ptr<CallToken> &token)
    {
        QObject context;
        bool done = false;
        token->addResponder(
            &context, [&](auto &) { done = true; }, [&](auto &) { done = true; });
        QVERIFY(QTest::qWaitFor([&] { return done; }, 20'000));
    }

    static void destroyClients()
    {
        PDAServiceClient::destroyInstance();
        StrServiceClient::destroyInstance();
        ResManServiceClient::destroyInstance();
        GuiControllerServiceClient::destroyInstance();
    }

private slots:
    void init()
    {
        m_server = std::make_unique<LoopbackServer>();
        m_heard.clear();
        Deployment::current() = {};
        AppSettings::current() = {};
        AppSettings::current().server = "127.0.0.1";
        AppSettings::current().port = QString::number(m_server->serverPort());
    }

    void cleanup() { destroyClients(); }

    void theEndpointFollowsTheSettingsAtEveryFetch()
    {
        auto &kept = pda();
        AppSettings::current().secureConnection = true;
        AppSettings::current().port = "8443";
        QCOMPARE(&pda(), &kept);
        QCOMPARE(kept.getWebService().endpointURI,
                 "https://127.0.0.1:8443/qarn_pdacontroller/services/GuiPdaController");
        QVERIFY_THROWS_EXCEPTION(std::logic_error, PDAServiceClient());
        QCOMPARE(&pda(), &kept);

        QCOMPARE(BaseAppServiceTrackingService().endpointURI,
                 "http://localhost:8080/qarn_str/services/AppServiceTracking");
        QCOMPARE(BaseAppServiceTrackingService({}, "").endpointURI, "");
    }

    void theAccountFollowsTheSettingsAtEveryCall()
    {
        const auto account = [&, &client = pda()] {
            client.getStatus();
            const auto request = m_server->take();
            request.answer({}, 401);
            const QByteArray header = request.header("Authorization");
            return header.startsWith("Basic ") ? QByteArray::fromBase64(header.sliced(6)) : header;
        };
        AppSettings &settings = AppSettings::current();
        Deployment::current().servicePassword = "0123abcd";
        QCOMPARE(account(), "velkuser:0123abcd");
        settings.servicesUsername = "zoë";
        QCOMPARE(account(), "velkuser:0123abcd");
        settings.servicesPassword = QString(90, 'p');
        QCOMPARE(account(), "zoë:" + QByteArray(90, 'p'));
        settings.forceServicesAuth = false;
        QCOMPARE(account(), "");
        settings.secureConnection = true; // without a fetch the endpoint stays plain HTTP
        settings.servicesPassword = "corrected";
        QCOMPARE(account(), "zoë:corrected");
    }

    void everyPartIsSentWithItsDeclaredType()
    {
        const QDateTime noon({2024, 5, 6}, {14, 0}, Qt::OffsetFromUTC, 7200);
        pda().getUsers_send();
        QCOMPARE(nextCall(), "qarn_pdacontroller getUsers");
        pda().taskStatusEvent2(3056, BigId, 5, noon, "<é>\r\n😀 ]]> &");
        QCOMPARE(nextCall(),
                 "qarn_pdacontroller taskStatusEvent2 in0:xsd.long=3056 in1:xsd.long=4611686018427387905 "
                 "in2:xsd.int=5 in3:xsd.dateTime=2024-05-06T12:00:00.000Z in4:xsd.string=<é>\r\n😀 ]]> &");
        pda().loginRunner("marta", "", {});
        QCOMPARE(nextCall(),
                 "qarn_pdacontroller loginRunner in0:xsd.string=marta in1:xsd.string= in2:xsd.string=nil");
        tracking().getAssignedToFieldOptions(QByteArray("\0\1\3\4", 4), -1, -1, 3056, 5, -1);
        QVERIFY(nextCall().contains(" in0:enc.base64Binary=AAEDBA== in1:xsd.long=-1 "));
        tracking().getServiceRequests(1, 2, 3, "d");
        QCOMPARE(nextCall(),
                 "qarn:str getServiceRequests in0:xsd.byte=1 in1:xsd.long=2 in2:xsd.long=3 in3:enc.string=d");
        tracking().getServiceRequests2("a", "b", {});
        QCOMPARE(nextCall(),
                 "qarn:str getServiceRequests in0:xsd.string=a in1:xsd.string=b in2:xsd.string=nil");
        resources().chargeCustom({}, 2.5, {});
        QCOMPARE(nextCall(),
                 "qarn:resman chargeCustom in0:enc.long=nil in1:enc.double=2.5 in2:enc.string=nil");
        resources().moveBookingItems(std::make_shared<ArrayOf_xsd_long>(QList<Long>{7, {}}));
        QCOMPARE(nextCall(), "qarn:resman moveBookingItems in0:qarn:resman.ArrayOf_xsd_long=xsd:long[2] "
                             "item:xsd.long=7 item:xsd.long=nil");
    }

    void aRecordIsSentAsItsServiceDeclaresIt()
    {
        auto stay = std::make_shared<OfOccupation>();
        stay->state = stay->cosLevel = 1;
        stay->groupId = 2;
        stay->reservationNo = "4711";
        resources().updateOccupation(stay);
        const QString call = nextCall();
        QVERIFY(
            call.contains("transfer.OfOccupation= from:xsd.dateTime=nil room:enc.string=nil state:xsd.int=1 "
                          "to:xsd.dateTime=nil cosLevel:xsd.int=1 "));
        QVERIFY(call.contains("reservationNo:enc.string=4711"));
        controller().updateOccupation(stay);
        QVERIFY(nextCall().contains("reservationNo:enc.long=4711"));
    }

    void theRecordNamespacesAreThoseOfTheDeploymentAtTheStart()
    {
        for (const QByteArray uri : {"urn:first&", "urn:second"}) {
            destroyClients();
            Deployment::current().domainNamespace = uri + ":domain";
            Deployment::current().transferObjectNamespace = uri.chopped(1);
            pda().setGeneralProperty(std::make_shared<GeneralProperty>());
            QVERIFY(nextCall().contains("in0:" + uri + ":domain.GeneralProperty="));
            answer(resources().getOccupation(1),
                   envelopeOf(responseOf("qarn:resman", "getOccupation",
                                         "<R xsi:type='d:OfRoom' xmlns:d='" + uri.chopped(1) + "'/>")));
            QVERIFY(!resources().getOccupation_lastResult()); // known for a room
        }
    }

    void whatCannotBeEncodedIsRefusedAtOnceAndNotSent()
    {
        const OfServiceRequest taskWithoutId;
        QVERIFY_THROWS_EXCEPTION(EncodingError, pda().logoffRunner({}));
        QVERIFY_THROWS_EXCEPTION(EncodingError, pda().getRequestSolution(taskWithoutId.serviceRequestItemId));
        QVERIFY_THROWS_EXCEPTION(EncodingError, pda().newServiceTask("1", 1.5, "a", "b", "c"));
        QVERIFY_THROWS_EXCEPTION(EncodingError, pda().getOpenTasksByRoomNr("\x1b"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, pda().logoffRunner_send());
        pda().getStatus();
        QCOMPARE(nextCall(), "qarn_pdacontroller getStatus");
    }

    void aResultReachesEverybodyInOrder()
    {
        auto &client = pda();
        const auto token = client.getStatus();
        const auto last = [&] { return client.getStatus_lastResult().value_or(-1); };
        token->addEventListener(ResultEvent::RESULT, this, note("listener"));
        token->addResponder(
            this,
            [&](const ResultEvent &event) {
                QCOMPARE(event.token, token.get());
                m_heard << QString("responder %1 after %2").arg(*event.result.as<qint64>()).arg(last());
            },
            note("fault"));
        for (int twice = 0; twice < 2; ++twice) {
            client.addgetStatusEventListener(this, [&](const pdacontroller::GetStatusResultEvent &event) {
                m_heard << QString("%1 %2 %3 %4")
                               .arg(event.type(), event.headers.at(0).name)
                               .arg(*event.result)
                               .arg(last());
            });
        }
        client.addEventListener<PropertyChangeEvent>(
            "propertyChange", this, [&](const PropertyChangeEvent &event) {
                QVERIFY(!std::any_cast<Number>(event.oldValue));
                m_heard << QString("%1 %2").arg(event.property).arg(*std::any_cast<Number>(event.newValue));
            });
        tracking().addgetStatusEventListener(this, note("another service"));

        answer(token, pdaReply("getStatus", "<R>7</R>", "<t:node/>"));
        QCOMPARE(m_heard, QStringList({"responder 7 after -1", "getStatus_lastResult 7",
                                       "GetStatus_result node 7 7", "listener"}));
    }

    void aFaultCompletesTheCallOnce_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("code");
        const QByteArray fault = "<s:Fault><faultcode>s:Server</faultcode><faultstring>No room</faultstring>"
                                 "<detail><a>714</a> <b>closed</b></detail></s:Fault>";
        const QByteArray success = pdaReply("getStatus", "<R>0</R>");
        QTest::newRow("401") << 401 << success << "Authentication required" << 401;
        QTest::newRow("202") << 202 << success << "202" << 202;
        QTest::newRow("500 with a Fault") << 500 << envelopeOf(fault) << "500" << 500;
        QTest::newRow("two Faults") << 200
                                    << envelopeOf(fault + QByteArray(fault).replace("No room", "Second"))
                                    << "No room (714 closed)" << 0;
        QTest::newRow("empty")
            << 200 << QByteArray()
            << "The server's reply cannot be read: it is incomplete or not XML. The request may "
               "have been carried out. (DecodingError)"
            << 1000;
        QTest::newRow("too large") // status 0: the body is the whole reply
            << 0 << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10000000000\r\n\r\n")
            << "The server's reply cannot be read: it is too large. The request may have been carried "
               "out. (DecodingError)"
            << 1000;
    }

    void aFaultCompletesTheCallOnce()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        Error error;
        pda().getStatus_lastResult(3);
        const auto token = pda().getStatus();
        token->addEventListener(FaultEvent::FAULT, this, note("listener"));
        token->addResponder(this, note("result"), note("responder"));
        pda().addgetStatusEventListener(this, note("result"));
        pda().addGuiPdaControllerServiceFaultEventListener(this, [&](const FaultEvent &event) {
            m_heard << (event.token == token.get() ? "facade" : "no token");
            error = event.fault.toError();
        });

        const auto request = m_server->take();
        if (status)
            request.answer(body, status);
        else
            request.socket->write(body);
        await(token);
        QCOMPARE(m_heard, QStringList({"responder", "facade", "listener"}));
        QTEST(error.message, "message");
        QTEST(error.code, "code");
        QCOMPARE(pda().getStatus_lastResult(), 3);
    }

    void onlyRespondersAreToldTheTokenOfATransportFailure()
    {
        AppSettings::current().port = "eighty";
        const auto token = pda().getStatus();
        const auto hear = [&](const FaultEvent &event) {
            m_heard << event.fault.code + (event.token ? " token" : "");
        };
        token->addEventListener<FaultEvent>(FaultEvent::FAULT, this, hear);
        token->addResponder(this, note("result"), hear);
        await(token);
        QCOMPARE(m_heard, QStringList({"Transport.Unreachable token", "Transport.Unreachable"}));
    }

    void overlappingCallsCompleteInTheOrderOfTheirReplies()
    {
        pda().getUsers()->addResponder(this, note("users"), note("fault"));
        const auto users = m_server->take();
        const auto status = pda().getStatus();
        status->addResponder(this, note("status"), note("fault"));
        answer(status, pdaReply("getStatus", "<R>1</R>"));
        users.answer(pdaReply("getUsers", "<R><i>marta</i></R>"));
        QTRY_COMPARE(m_heard, QStringList({"status", "users"}));
        QCOMPARE(pda().getUsers_lastResult()->at(0), "marta");
    }

    void aResultOfAnotherKindIsStoredAsTheEmptyValue()
    {
        pda().getUsers_lastResult(std::make_shared<ArrayOf_soapenc_string>());
        answer(pda().getUsers(), pdaReply("getUsers", "<R xsi:type='xsd:int'>1</R>"));
        QVERIFY(!pda().getUsers_lastResult());
        answer(pda().getStatus(), pdaReply("getStatus", "<R xsi:nil='true'/>"));
        QCOMPARE(pda().getStatus_lastResult(), 0);
    }

    void aLongStaysExactThroughRequestRecordAndLastResult()
    {
        auto &client = controller();
        const auto request = std::make_shared<guiclientcontroller::GuiStarted_request>();
        client.guiStarted_request_var(request);
        QVERIFY(!client.guiStarted_lastResult());
        QVERIFY_THROWS_EXCEPTION(EncodingError, client.guiStarted_send());
        request->in0 = BigId;
        answer(client.guiStarted_send(),
               envelopeOf(responseOf("qarn:clicon", "guiStarted", "<R>4611686018427387907</R>")));
        QCOMPARE(callIn(m_server->requests.last().body),
                 "qarn:clicon guiStarted in0:xsd.long=4611686018427387905");
        QCOMPARE(client.guiStarted_lastResult(), BigId + 2);
    }

    void onlyAChangeIsAnnounced()
    {
        auto &client = resources();
        client.addEventListener<PropertyChangeEvent>(
            "propertyChange", this, [&](const PropertyChangeEvent &event) { m_heard << event.property; });
        const auto request = std::make_shared<resman::GetUser_request>();
        for (int twice = 0; twice < 2; ++twice) {
            client.getUser_request_var(request);
            client.getStatus_lastResult(1);
            client.refreshRoom_lastResult({});
            client.saveGuest_lastResult({}); // not-a-number differs even from itself
        }
        QCOMPARE(m_heard, QStringList({"getUser_request_var", "getStatus_lastResult", "saveGuest_lastResult",
                                       "saveGuest_lastResult"}));
    }

    void aSecondFormSharesAllButItsCall()
    {
        auto &client = tracking();
        client.addsetServiceStatusEventListener(this, note("first"));
        answer(client.setServiceStatus2(1, "marta", 3, {}),
               envelopeOf(responseOf("qarn:str", "setServiceStatus", "<R>9</R>")));
        QVERIFY(callIn(m_server->requests.last().body)
                    .startsWith("qarn:str setServiceStatus in0:xsd.long=1 in1:xsd.string=marta"));
        QCOMPARE(m_heard, QStringList("first"));
        QCOMPARE(client.setServiceStatus2_lastResult(), 9);

        client.setServiceStatus2_request_var(std::make_shared<str::SetServiceStatus_request>(1, 2, 3));
        QCOMPARE(client.setServiceStatus_request_var(), client.setServiceStatus2_request_var());
        client.setServiceStatus2_send();
        QVERIFY(nextCall().contains("in1:xsd.long=2"));
    }

    void sendPopupHasAnOptionalSixthPart()
    {
        const QString five = "qarn:clicon sendPopup in0:enc.string=a in1:xsd.dateTime=nil in2:xsd.int=1 "
                             "in3:enc.string=b in4:xsd.boolean=true";
        auto &client = controller();
        client.sendPopup("a", {}, 1, "b", true);
        QCOMPARE(nextCall(), five);

        const auto request =
            std::make_shared<guiclientcontroller::SendPopup_request>("a", std::nullopt, 1, "b", true);
        client.sendPopup_request_var(request);
        QVERIFY_THROWS_EXCEPTION(EncodingError, client.sendPopup_send());
        request->in5 = 0;
        client.sendPopup_send();
        QCOMPARE(nextCall(), five + " in5:xsd.long=0");
    }

    void aDestroyedClientCompletesNothing()
    {
        const auto listen = [&](const std::shared_ptr<CallToken> &token) {
            token->addResponder(this, note("result"), note("fault"));
            return std::weak_ptr(token);
        };
        const auto unanswered = listen(pda().getUsers());
        const auto request = m_server->take();

        // The worst moment: from inside one completion, with the next one already queued.
        AppSettings::current().server.clear();
        const auto last = pda().getStatus();
        const auto queued = listen(pda().getStatus());
        pda().addGuiPdaControllerServiceFaultEventListener(this, note("facade"));
        last->addResponder(this, note("result"), [](auto &) { PDAServiceClient::destroyInstance(); });
        await(last);

        QTRY_COMPARE(request.socket->state(), QAbstractSocket::UnconnectedState);
        QVERIFY(unanswered.expired() && queued.expired());
        QCOMPARE(m_heard, QStringList());
    }
};

QTEST_GUILESS_MAIN(ClientTest)
#include "ClientTest.moc"
