/*
 * Checks how decodeResponse turns SOAP messages into typed values, headers and faults, using the
 * operations of four service bindings. Messages come either from sample files, which sample()
 * finds by name, or from small bodies that reply() and envelopeOf wrap for one operation. The
 * shown() helpers flatten decoded values into strings, so that a whole list is compared in one
 * step and a missing value stays distinct from an empty one. The later tests feed in malformed,
 * oversized, circular and randomly damaged messages, and expect a fault with the code Undecodable
 * instead of a value.
 */
#include "service/guiclientcontroller/GuiControllerServiceClient.h"
#include "service/pdacontroller/PDAServiceClient.h"
#include "service/resman/ResManServiceClient.h"
#include "service/str/StrServiceClient.h"
#include "soap/ResponseDecoder.h"
#include "support/WireSample.h"

#include <QRandomGenerator>
#include <QTest>

using namespace velk;

namespace {

QDateTime utc(const QString &isoTime)
{
    // The appended Z makes Qt read the time as UTC, so the expected values do not depend on the
    // time zone of the machine that runs the tests. The format takes times with and without
    // milliseconds.
    return QDateTime::fromString(isoTime + 'Z', Qt::ISODateWithMs);
}

QString shown(const Text &text)
{
    // An unset text shows as "nil" and an empty one as nothing, so the expected strings can tell
    // the two apart.
    return text.value_or("nil");
}

/// "salutation first last"
QString shown(const Ref<OfPersonName> &name)
{
    return name
               ? QStringList{shown(name->salutation), shown(name->firstName), shown(name->lastName)}.join(' ')
               : "nil";
}

/// "id name description, ..."
QString shown(const auto &beans)
{
    // Being a template, this overload takes whatever the two above do not match exactly, here the
    // various lists of beans. No list gives "nil", while a list without items gives an empty
    // string.
    if (!beans)
        return "nil";
    QStringList items;
    for (const Ref<IdBean> &bean : *beans)
        items << QString::number(bean->id) + ' ' + shown(bean->name) + ' ' + shown(bean->description);
    return items.join(", ");
}

/// Occupations 0 to `count`, each of which has those from the one before among its guest's, `width` times.
QByteArray nestedOccupations(int count, int width)
{
    // Target 0 is an empty element that ends the chain. It states no type, so the list that refers
    // to it has to supply one.
    QByteArray targets = "<v id='0'/>";
    for (int i = 1; i <= count; ++i) {
        // Each level repeats one and the same reference, so the message grows with count times
        // width while the paths through it grow as width to the power of count. With count 2 and
        // width 3, target 2 refers three times to target 1, which refers three times to target 0.
        const QByteArray previous = "<i href='#" + QByteArray::number(i - 1) + "'/>";
        targets += "<v id='" + QByteArray::number(i) + "' xsi:type='t:OfOccupation'><guestExt><occupations>"
                   + previous.repeated(width) + "</occupations></guestExt></v>";
    }
    return targets;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot named like it without that ending, which then runs once for each row.
class ReplyTest : public QObject
{
    Q_OBJECT

    BaseGuiPdaControllerService m_pda;
    BaseAppServiceTrackingService m_str;
    BaseAppResourceManagementService m_resman;
    BaseGuiClientControllerService m_clicon;

    /// Decodes "<folder>/<Service>.<operation>[.<case>].xml".
    Response sample(const QString &name)
    {
        // An unknown service name makes bindings.at throw, so a mistyped sample name does not pass
        // unnoticed.
        const std::map<QString, const ServiceBinding *> bindings = {{"GuiPdaController", &m_pda},
                                                                    {"AppServiceTracking", &m_str},
                                                                    {"AppResourceManagement", &m_resman},
                                                                    {"GuiClientController", &m_clicon}};
        // From "multiref/GuiPdaController.logoffRunner.fault", the part after the slash gives the
        // words GuiPdaController, logoffRunner and fault. The first picks the binding and the
        // second the operation; a third one only selects the file.
        const QStringList words = name.section('/', 1).split('.');
        return decodeResponse(bindings.at(words[0])->operation(words[1].toStdString()),
                              wireSample(name + ".xml"));
    }

    static Response reply(const ServiceBinding &binding, const QByteArray &name, const QByteArray &part,
                          const QByteArray &targets = {}, const QByteArray &header = {})
    {
        // The namespace comes from the operation itself, so a reply built here fits whichever
        // binding is passed. The targets follow the response element as its siblings, where
        // references out of the part can find them.
        const auto &operation = binding.operation(name.toStdString());
        const QByteArray uri = toQString(operation.encodingNamespace).toUtf8();
        return decodeResponse(operation, envelopeOf(responseOf(uri, name, part) + targets, header));
    }

    static void bothServers()
    {
        // The samples in both folders must decode to the same values, so the tests that use these
        // rows need only one set of expectations.
        QTest::addColumn<QString>("folder");
        QTest::newRow("multiref") << "multiref/";
        QTest::newRow("inline") << "inline/";
    }

private slots:
    void tasks_data() { bothServers(); }
    void tasks()
    {
        QFETCH(QString, folder);
        const auto tasks = sample(folder + "GuiPdaController.getOpenTasksByStaff")
                               .result.as<ArrayOf_tns2_OfServiceRequest>();
        // A failed QVERIFY returns from the test, which keeps the loop below from dereferencing a
        // missing list.
        QVERIFY(tasks);
        QStringList rows;
        for (const auto &task : *tasks) {
            // The texts are joined on afterwards instead of passing through arg(), which would
            // take a percent sign followed by a digit in them for a placeholder.
            rows << QString("%1|%2|%3|%4|%5|")
                            .arg(task->serviceRequestItemId)
                            .arg(task->state)
                            .arg(task->staffId)
                            .arg(task->departmentId)
                            .arg(task->sendable)
                        + QStringList{shown(task->serviceType), shown(task->serviceText),
                                      shown(task->roomNumber), shown(task->details)}
                              .join('|');
        }
        // The second id is 2^62 + 1, which a double cannot hold: a detour through floating point
        // would give 4611686018427387904. The second row ends in an unset text and the third in an
        // empty one.
        QCOMPARE(rows,
                 QStringList(
                     {"58001|2|3056|230|1|Guest wishes|Iron & board|714|Café crème <before 8>\nЖдёт у двери",
                      "4611686018427387905|3|3056|-1|0|Repairs|Air conditioning|Spa|nil",
                      "58003|2|3056|230|1|Guest wishes|Bucket of ice|714|"}));
        QCOMPARE(tasks->at(0)->scheduledAt, utc("2023-11-20T06:40:00"));
        QCOMPARE(tasks->at(0)->modifiedAt, utc("2023-11-20T06:41:07.125"));
        QVERIFY(!tasks->at(1)->scheduledAt && !tasks->at(1)->modifiedAt && !tasks->at(1)->claimerPerson);
        QCOMPARE(tasks->at(2)->scheduledAt, utc("2023-11-20T19:05:00"));
        QCOMPARE(tasks->at(2)->modifiedAt, utc("2023-11-20T19:05:00"));

        const auto claimer = tasks->at(0)->claimerPerson;
        // The first and the third task must have an equal claimer, so the checks on the first
        // one's fields below stand for both.
        QCOMPARE(tasks->at(2)->claimerPerson, claimer);
        QCOMPARE(claimer->personId, 8801);
        QCOMPARE(claimer->vipLevel, "V2");
        QCOMPARE(shown(claimer->personName), "Pan Łukasz Wójcik");
        QCOMPARE(claimer->extensionNumbers->toList(), QList<Text>({"5714", "5715"}));
        // The room bean has the id 9714, the name 714 and no description. The id is not the room's
        // number.
        QCOMPARE(shown(claimer->roomNumbers), "9714 714 nil");
    }

    void user_data() { bothServers(); }
    void user()
    {
        QFETCH(QString, folder);
        const Value result = sample(folder + "AppResourceManagement.getUser").result;
        const auto user = result.as<OfUser>();
        QVERIFY(user);
        // The value kept in result can be read as OfUser and equally as OfPerson, whereas asking
        // for OfGuest gives null instead of throwing.
        QCOMPARE(shown(result.as<OfPerson>()->personName), "Mme Marta Lefèvre");
        QVERIFY(!result.as<OfGuest>());
        QCOMPARE(user->personId, 7730);
        QCOMPARE(user->staffId, 3056);
        QCOMPARE(user->roleName, "Runner");
        QCOMPARE(shown(user->rights),
                 "14 MobileRapidResponse nil, 15 MobileBreak nil, 19 ReportViewer Reads reports");
        // The profile is a list without items, the room numbers are no list at all, and the
        // decoder has to keep that difference.
        QCOMPARE(shown(user->userProfile), "");
        QCOMPARE(shown(user->roomNumbers), "nil");
    }

    void options_data() { bothServers(); }
    void options()
    {
        QFETCH(QString, folder);
        const auto options = sample(folder + "AppServiceTracking.getAssignedToFieldOptions")
                                 .result.as<ArrayOfArrayOf_tns2_IdBean>();
        QVERIFY(options);
        QStringList lists;
        for (const auto &list : *options)
            lists << shown(list);
        // The inner lists keep their positions: the second is empty and the third is missing, and
        // neither may be dropped or turned into the other.
        QCOMPARE(lists, QStringList({"230 Floor service nil", "", "nil", "5 Guest wishes nil, 6 Repairs nil",
                                     "140 Iron & board IRON, 141 Bucket of ice ICE"}));
    }

    void theOtherSamples()
    {
        const auto value = [&](const QString &name) { return sample("multiref/" + name).result; };
        const auto texts = [&](const QString &name) {
            return value(name).as<ArrayOf_soapenc_string>()->toList();
        };
        QCOMPARE(texts("GuiPdaController.loginRunner"), QList<Text>({"marta", "412", "3056", "FR", "7730"}));
        // Unset entries hold their places, so "4" stays at index 4. Dropping them would shift the
        // later entries.
        QCOMPARE(texts("GuiPdaController.getAvailableRoomStatuses"), QList<Text>({"0", "1", {}, {}, "4"}));
        QStringList lines;
        // The lines arrive in Base64 and the decoder leaves them so. The test unpacks them as
        // UTF-8, which the accents in the second line would show if it went wrong.
        for (const Text &line : texts("GuiClientController.getLanguageFile"))
            lines << QString::fromUtf8(QByteArray::fromBase64(line->toLatin1()));
        QCOMPARE(lines, QStringList({"global.action.show=Afficher", "room.status4=Contrôlée",
                                     "sample.formula=x=y+1"}));
        QCOMPARE(value("GuiPdaController.newServiceTask").as<qint64>(), 0);
        // An empty array is a value with no items, unlike the absent results that the next loop
        // checks.
        QVERIFY(value("GuiPdaController.getOpenTasksByRoomNr.empty")
                    .as<ArrayOf_tns2_OfServiceRequest>()
                    ->isEmpty());
        // The absence of a result is not an error: the value is none and no fault is set.
        for (const QString name : {"getOccupationsByRoom.nil", "refreshRoom"}) {
            const Response response = sample("multiref/AppResourceManagement." + name);
            QVERIFY(!response.fault && response.result.isNone());
        }

        const auto property = value("GuiPdaController.getGeneralProperty").as<GeneralProperty>();
        QCOMPARE(property->generalPropertyId, 905);
        QCOMPARE(property->propertyGroup, "ServiceTracking");
        QCOMPARE(property->property, "VelkMobileRequestsServiceTypeName");
        QCOMPARE(property->value, "Guest wishes");
        QVERIFY(!property->localizedProperty);

        QStringList articles;
        const auto articleList = value("GuiPdaController.getPMSArticles").as<ArrayOf_tns2_OfPMSArticle>();
        for (const auto &article : *articleList) {
            // Unset numbers are written as -1 here, as for the third article, which has neither a
            // number nor a code.
            articles << QStringList{QString::number(article->id.value_or(-1)),
                                    QString::number(article->articleNumber.value_or(-1)),
                                    shown(article->articleCode), shown(article->articleName)}
                            .join(' ');
        }
        QCOMPARE(articles,
                 QStringList({"610 7001 TON Tonic", "611 7002 CHO Chocolate", "612 -1 nil Welcome fruit"}));

        const auto stays =
            value("AppResourceManagement.getOccupationsByRoom").as<ArrayOf_tns2_OfOccupation>();
        QCOMPARE(stays->size(), 2);
        for (const auto &stay : *stays)
            QCOMPARE(stay->room, "714");
        QCOMPARE(shown(stays->at(0)->guest->personName), "Pan Łukasz Wójcik");
        QCOMPARE(stays->at(0)->guestExt->identificationCode, "K6601");
        // Reservation numbers are texts: read as a number, this one would lose its leading zeros,
        // and "B/88" further down could not be read at all.
        QCOMPARE(stays->at(0)->reservationNo, "007731");
        QCOMPARE(stays->at(0)->roomPrice, 212.75);
        QCOMPARE(stays->at(0)->_to, utc("2023-11-23T11:00:00"));
        QCOMPARE(shown(stays->at(1)->guest->personName), "Pani Ewa Wójcik");
        QCOMPARE(stays->at(1)->guestExt->identificationCode, "K6602");
        QCOMPARE(stays->at(1)->reservationNo, "B/88");
        QVERIFY(!stays->at(1)->roomPrice && !stays->at(1)->_to);

        // A fault sent by the server passes through with its own code, prefix included, and so
        // differs from the code Undecodable that marks a reply which cannot be decoded.
        QCOMPARE(sample("multiref/GuiPdaController.logoffRunner.fault").fault,
                 (ServiceFault{"soapenv:Server.userException",
                               "org.xml.sax.SAXException: Bad types (int -> long)", ""}));
    }

    void aThousandTasks()
    {
        const auto tasks =
            decodeResponse(m_pda.operation("getOpenTasksByStaff"), wireSample("multiref/tasks-1000.xml.gz"))
                .result.as<ArrayOf_tns2_OfServiceRequest>();
        QCOMPARE(tasks->size(), 1000);
        for (int n = 1; n <= 1000; ++n) {
            // Every expected field is derived from n, so a task that got another one's claimer or
            // name would show. For n = 1 the id is 100001, the time 00:01, the claimer 200001 and
            // the name First1 Last1.
            const auto &task = *tasks->at(n - 1);
            QCOMPARE(task.serviceRequestItemId, 100000 + n);
            QCOMPARE(task.state, 2);
            QCOMPARE(task.details, "Details of task " + QString::number(n));
            QCOMPARE(task.scheduledAt, utc("2024-01-01T00:00:00").addSecs(60 * n));
            QCOMPARE(task.claimerPerson->personId, 200000 + n);
            QCOMPARE(task.claimerPerson->personName->firstName, "First" + QString::number(n));
            QCOMPARE(task.claimerPerson->personName->lastName, "Last" + QString::number(n));
        }
    }

    void texts_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("text");
        // The halves of a UTF-16 pair come as two character references, once in hexadecimal and
        // once in decimal: 55357 is D83D and 56832 is DE00. Together they make the single
        // character U+1F600.
        QTest::newRow("surrogate pairs") << QByteArray("a&#xD83D;&#xDE00;&#55357;&#56832;b") << "a😀😀b";
        // The low half comes before the high one, so they form no pair. Each half left alone
        // becomes one replacement character, and the x between them survives.
        QTest::newRow("lone surrogates") << QByteArray("&#xDE00;&#xD83D;x&#xD83D;") << "��x�";
        // The Hangul syllable is U+D7A3, shortly below the surrogates, which begin at U+D800. It
        // must stay as it is, as must a character above U+FFFF, whether it is written as one
        // reference or directly.
        QTest::newRow("neighbours of surrogates") << QByteArray("힣&#x1F600;😀") << "힣😀😀";
        // A comment and a CDATA section split the text into pieces that have to be joined again,
        // with the leading blank kept and the markup characters inside CDATA taken literally.
        QTest::newRow("pieces") << QByteArray(" a<!-- -->b<![CDATA[<&>]]> c") << " ab<&> c";
    }

    void texts()
    {
        QFETCH(QByteArray, xml);
        QTEST(shown(reply(m_pda, "getModuleName", "<R>" + xml + "</R>").result.as<QString>()), "text");
    }

    void theDeclaredTypeDecidesUnlessAnotherKindIsStated()
    {
        // The operation's result is an int, so "7" is read as one although the reply calls it a
        // string. "busy" cannot be read that way and stays a text instead of causing a fault.
        QCOMPARE(reply(m_pda, "getStatus", "<R xsi:type='xsd:string'>7</R>").result, Value(7));
        QCOMPARE(reply(m_pda, "getStatus", "<R xsi:type='xsd:string'>busy</R>").result,
                 Value(QString("busy")));
        // Stating the more general OfPerson does not narrow the result, which is still an OfUser.
        // The more specific OfOccupationExtended is kept as stated.
        QVERIFY(reply(m_resman, "getUser", "<R xsi:type='t:OfPerson'/>").result.as<OfUser>());
        QVERIFY(reply(m_resman, "getOccupation", "<R xsi:type='t:OfOccupationExtended'/>")
                    .result.as<OfOccupationExtended>());
        // An array of ints is another kind of thing than the declared list of users, so here the
        // stated type wins.
        QVERIFY(reply(m_pda, "getUsers", "<R xsi:type='m:ArrayOf_xsd_int'><i>1</i></R>")
                    .result.as<ArrayOf_xsd_int>());
        // Only another service declares this record.
        QCOMPARE(reply(m_pda, "getUsers", "<R xsi:type='t:OfRoom'><state>4</state></R>")
                     .result.as<OfRoom>()
                     ->state,
                 4);

        // The id and the name refer to the same untyped target "007", and each field reads it by
        // its own type, as the number 7 and as the text "007". Whatever is remembered about a
        // decoded target must therefore depend on the wanted type too.
        const Response user =
            reply(m_resman, "getUser",
                  "<R><rights xsi:type='m:ArrayOf_tns2_IdBean'>"
                  "<i xsi:type='enc:Struct'><id href='#n'/><name href='#n'/></i></rights></R>",
                  "<v id='n'>007</v>");
        QCOMPARE(shown(user.result.as<OfUser>()->rights), "7 007 nil");
    }

    void aPrefixHoldsWithinTheElementThatDeclaresIt()
    {
        const auto &getStatus = m_pda.operation("getStatus");
        const QByteArray answer =
            "<m:getStatusResponse><getStatusReturn>7</getStatusReturn></m:getStatusResponse>";
        // The first child of Body binds m to another namespace, but only for itself. The answer
        // after it has to see the binding made on Body again.
        const QByteArray inBody = envelopeOf("<m:x xmlns:m='elsewhere'/>" + answer)
                                      .replace("<s:Body>", "<s:Body xmlns:m='qarn_pdacontroller'>");
        QCOMPARE(decodeResponse(getStatus, inBody).result, Value(7));
        // Here the right namespace is bound only on the sibling, and that binding ends with it, so
        // the answer's m does not name the service and the reply is refused.
        const QByteArray inSibling = envelopeOf("<m:x xmlns:m='qarn_pdacontroller'/>" + answer);
        QCOMPARE(decodeResponse(getStatus, inSibling).fault->code, ServiceFault::Undecodable);
        // Rebinding t on the result element makes t:OfRoom a foreign type, even though its local
        // name is a known one.
        QVERIFY(!reply(m_pda, "getUsers", "<R xmlns:t='elsewhere' xsi:type='t:OfRoom'><state>4</state></R>")
                     .result.as<OfRoom>());
    }

    void whatIsLeftOutStaysUnsetAndWhatIsUnknownIsSkipped()
    {
        // The array claims two billion items and holds two. The size has to follow from the items
        // found, since reserving room for the claimed number would exhaust the memory.
        const auto tasks = reply(m_pda, "getOpenTasksByStaff",
                                 "<R enc:arrayType='t:OfServiceRequest[2000000000]'>"
                                 "<i><colour>red</colour><state xsi:nil='1'/></i><i xsi:nil='true'/></R>")
                               .result.as<ArrayOf_tns2_OfServiceRequest>();
        QCOMPARE(tasks->size(), 2);
        // The id is left out and the state is nil, and both end up as the Unset value of their
        // type. The unknown element colour does not disturb them.
        QCOMPARE(tasks->at(0)->serviceRequestItemId, Unset<qint64>);
        QCOMPARE(tasks->at(0)->state, Unset<qint32>);
        // A nil item keeps its place in the list as a null reference.
        QVERIFY(!tasks->at(1));
    }

    void headersAreDecoded()
    {
        const SoapHeaders headers =
            reply(m_pda, "getStatus", "<R>0</R>", {},
                  "<t:load xsi:type='xsd:int'>3</t:load><t:node><name>b</name></t:node>")
                .headers;
        QCOMPARE(headers.size(), 2);
        QCOMPARE(headers[0].name, "load");
        QCOMPARE(headers[0].value, Value(3));
        // No type is stated for this header, so it becomes a GenericValue that lists its members
        // by position and holds their contents as text.
        QCOMPARE(headers[1].value.as<GenericValue>()->members.at(0).value, Value(QString("b")));
    }

    void aSharedValueIsDecodedOnce()
    {
        // Written out, this would be 10^24 records.
        const auto stay = reply(m_resman, "getOccupation", "<R href='#8'/>", nestedOccupations(8, 1000))
                              .result.as<OfOccupation>();
        // Items 0 and 999 are separate references to target 7 and must lead to the same value.
        QCOMPARE(stay->guestExt->occupations->at(0), stay->guestExt->occupations->at(999));
    }

    void badReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reason");
        // The reason is only a part of the fault's text, so the rest of the wording may change
        // without breaking a row.
        const auto row = [](const char *name, const QByteArray &body, const char *reason) {
            QTest::newRow(name) << body << reason;
        };
        const auto stays = [](const QByteArray &items, const QByteArray &targets = {}) {
            return envelopeOf(responseOf("qarn:resman", "getOccupations", "<R>" + items + "</R>") + targets);
        };
        // Lists the targets from the shallowest to the deepest. Each one then refers to a target
        // that has been decoded already, so no single step goes deep, yet the value still grows by
        // one level each time. The depth must be counted on the value, not only on the recursion.
        QByteArray inOrder;
        for (int i = 0; i <= 20'000; ++i)
            inOrder += "<i href='#" + QByteArray::number(i) + "'/>";

        row("empty", "", "not XML");
        // Cutting three characters leaves the closing tag of the envelope unfinished.
        row("cut off", stays("<i/>").chopped(3), "not XML");
        row("portal", "<html><body><h1>Welcome to the Wi-Fi</h1></body></html>", "not a SOAP message");
        // The entity is declared but not used: the document type alone is enough for the message
        // to be refused.
        row("doctype", "<!DOCTYPE s [<!ENTITY e SYSTEM 'file:///etc/passwd'>]>" + stays(""),
            "not a SOAP message");
        // Changes the namespace only, so the elements keep their familiar names and still must not
        // pass for SOAP.
        row("foreign envelope", stays("").replace("soap/envelope", "other"), "not a SOAP message");
        row("foreign result", stays("").replace("getOccupationsReturn", "return"), "another name");
        row("empty Body", envelopeOf(""), "does not answer");
        // An answer has to match the operation in both name and namespace; this row and the next
        // each get one of them wrong.
        row("other operation", envelopeOf(responseOf("qarn:resman", "getStatus", "")), "does not answer");
        row("other service", envelopeOf(responseOf("qarn:str", "getOccupations", "")), "does not answer");
        row("dangling", stays("<i href='#a'/>"), "does not hold");
        // The target a exists, but without a leading # the reference does not point into the
        // message.
        row("external", stays("<i href='xa'/>", "<v id='a'/>"), "does not hold");
        row("ambiguous", stays("<i href='#a'/>", "<v id='a'/><v id='a'/>"), "same id");
        row("circle of references", stays("<i href='#a'/>", "<v id='a' href='#a'/>"), "contains itself");
        // The record lies within its own guest's occupations. Following it would never end,
        // although each reference by itself can be resolved.
        row("circle of records",
            stays("<i id='a'><guestExt><occupations><i href='#a'/></occupations></guestExt></i>"),
            "contains itself");
        row("deep elements",
            stays(QByteArray("<i>").repeated(100'000) + QByteArray("</i>").repeated(100'000)), "too deeply");
        row("deep references", stays("<i href='#20000'/>", nestedOccupations(20'000, 1)), "too deeply");
        row("deep references, shallowest first", stays(inOrder, nestedOccupations(20'000, 1)), "too deeply");
        // This list is flat, so only a limit on the number of elements can stop it, not the one on
        // depth.
        row("too many elements", stays(QByteArray("<i/>").repeated(1'000'000)), "too large");
        // The tags are never closed, so reading on to the end would yield "not XML". The expected
        // reason shows that the limit takes effect before that.
        row("too many tags to parse", QByteArray("<i>").repeated(3'100'000), "too large");
        // The repeated attribute name would also make this ill-formed; the size has to be noticed
        // first.
        row("too many attributes", stays("<i" + QByteArray(" a=''").repeated(3'000'000) + "/>"), "too large");
        // 2147483648 is 2^31, one more than the 32-bit state can hold. It must give a fault
        // instead of wrapping round to a negative number.
        row("int out of range", stays("<i><state xsi:type='xsd:long'>2147483648</state></i>"),
            "out of range");
        row("structure for a text", stays("<i><room><a/></room></i>"), "malformed");
        row("text for a record", stays("<i>714</i>"), "malformed");
    }

    void badReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, reason);
        const auto fault = decodeResponse(m_resman.operation("getOccupations"), body).fault;
        QVERIFY(fault);
        QCOMPARE(fault->code, ServiceFault::Undecodable);
        QVERIFY2(fault->text.contains(reason), qPrintable(fault->text));
    }

    /// What it finds, the sanitizers report.
    void damagedRepliesDoNoHarm()
    {
        const QByteArray whole = wireSample("multiref/GuiPdaController.getOpenTasksByStaff.xml");
        // The fixed seed makes every run damage the sample in the same way, so a failure can be
        // repeated.
        QRandomGenerator random(1);
        int decoded = 0;
        for (int round = 0; round < 2000; ++round) {
            // Three bytes are overwritten with bytes drawn from the sample itself, so brackets,
            // quotes and letters turn up about as often as in real markup and the damage reaches
            // beyond the XML parser.
            QByteArray body = whole;
            for (int i = 0; i < 3; ++i)
                body[random.bounded(body.size())] = whole[random.bounded(whole.size())];
            decoded += !decodeResponse(m_pda.operation("getOpenTasksByStaff"), body).fault;
        }
        // Both outcomes must occur. If all or none of the replies were decoded, the damage would
        // be too light or too heavy to exercise the decoder.
        QVERIFY(decoded > 0 && decoded < 2000);
    }

    void typedAccessors()
    {
        // Inserting "a" at 0 gives a, b, unset. Inserting at 3, which is the size, appends "b",
        // and setting index 0 then replaces "a" with an empty text.
        ArrayOf_soapenc_string texts({"b", {}});
        texts.addStringAt("a", 0);
        texts.addStringAt("b", 3);
        texts.setStringAt("", 0);
        // With four entries, 4 is still a valid place to insert but 5 is not, whereas setting
        // needs an existing entry and so fails at 4 already.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, texts.addStringAt("x", 5));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, texts.setStringAt("x", 4));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, texts.getStringAt(-1));
        QCOMPARE(texts.toList(), QList<Text>({"", "b", {}, "b"}));
        // "b" stands at 1 and at 3, and the first match counts.
        QCOMPARE(texts.getStringIndex("b"), 1);
        QCOMPARE(ArrayOf_xsd_long(QList<Long>(1)).getNumberAt(0), 0);

        ArrayOf_tns2_OfRoom rooms;
        rooms.addOfRoom(std::make_shared<OfRoom>());
        QCOMPARE(rooms.getOfRoomIndex(rooms.getOfRoomAt(0)), 0);
        // Both rooms are newly made with the same contents, so the -1 shows that the search goes
        // by object and not by contents.
        QCOMPARE(rooms.getOfRoomIndex(std::make_shared<OfRoom>()), -1);
    }
};

QTEST_GUILESS_MAIN(ReplyTest)
#include "ReplyTest.moc"
