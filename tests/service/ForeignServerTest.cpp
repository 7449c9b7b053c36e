// Sends every operation to a SOAP server that we did not write, and compares what it decoded, and what we
// decode of its answer, with what was meant.

#include "domain/AppSettings.h"
#include "service/guiclientcontroller/GuiControllerServiceClient.h"
#include "service/pdacontroller/PDAServiceClient.h"
#include "service/resman/ResManServiceClient.h"
#include "service/str/StrServiceClient.h"
#include "soap/OperationDescriptor.h"
#include "soap/WireMapping.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace velk;
using Kind = WireType::Kind;

namespace {

/// A value as the client holds it, and as PHP should.
struct Sample {
    Value value;
    QJsonValue json;
};

/// Makes values that all differ, so that one in the wrong place shows. Some fields and items are nil.
class Sampler
{
public:
    Sample next(const WireType &type)
    {
        const int n = ++m_count;
        const auto same = [](auto value) { return Sample{value, value}; };
        switch (type.kind) {
        case Kind::String:
            return same(QString("Łukasz <&>\r\n😀 %1").arg(n));
        case Kind::Boolean:
            return same(n % 2 == 0);
        case Kind::Byte:
        case Kind::Int:
            return same(-n);
        case Kind::Long:
            return same((qint64(1) << 62) + n);
        case Kind::Double:
            return same(n + 0.25);
        case Kind::DateTime:
            return {QDateTime({2000 + n, 1, 2}, {5, 4, 5, 678}, Qt::OffsetFromUTC, 7200),
                    QString("%1-01-02T03:04:05.678Z").arg(2000 + n)};
        case Kind::Base64:
            return {QByteArray("\0\1\3\4", 4), QString::fromLatin1("\0\1\3\4", 4)};
        case Kind::Record:
            return record(type);
        case Kind::Array:
            return array(type);
        }
        Q_UNREACHABLE();
    }

private:
    Sample record(const WireType &type)
    {
        const auto record = type.wireClass->create();
        QJsonObject json;
        for (const auto &member : type.members) {
            Sample field = member.nillable && ++m_count % 7 == 0 ? Sample() : next(*member.type);
            member.field->set(record.get(), field.value);
            json[toQString(member.field->element)] = field.json;
        }
        return {{record, *type.wireClass}, json};
    }

    Sample array(const WireType &type)
    {
        const auto list = type.wireClass->create();
        QJsonArray json;
        for (const Sample &item : {next(*type.item), Sample(), next(*type.item)}) {
            type.wireClass->append(list.get(), item.value);
            json << item.json;
        }
        return {{list, *type.wireClass}, json};
    }

    int m_count = 0;
};

bool equal(const WireType &type, const Value &a, const Value &b)
{
    if (!type.wireClass || a.isNone() || b.isNone())
        return a == b;
    const auto left = a.object(*type.wireClass);
    const auto right = b.object(*type.wireClass);
    if (!left || !right)
        return false;
    if (type.kind == Kind::Array) {
        return std::ranges::equal(type.wireClass->items(left.get()), type.wireClass->items(right.get()),
                                  [&](const Value &x, const Value &y) { return equal(*type.item, x, y); });
    }
    return std::ranges::all_of(type.members, [&](const WireType::Member &member) {
        return equal(*member.type, member.field->get(left.get()), member.field->get(right.get()));
    });
}

using Arguments = std::vector<Value>;

struct Entry {
    const OperationDescriptor *operation;
    std::function<std::shared_ptr<CallToken>(const Arguments &)> call;
};

template <class T>
T argument(const Arguments &arguments, std::size_t index)
{
    T typed{};
    if constexpr (std::same_as<T, std::optional<Long>>)
        typed = index < arguments.size() ? T(arguments[index].as<qint64>()) : std::nullopt;
    else
        mapping::assign(typed, arguments.at(index));
    return typed;
}

template <class Facade, class... Parameters>
void addRow(Facade &facade, const char *name,
            std::shared_ptr<CallToken> (Facade::*method)(const Parameters &...))
{
    const auto call = [&facade, method](const Arguments &arguments) {
        return [&]<std::size_t... Index>(std::index_sequence<Index...>)
        {
            return (facade.*method)(argument<Parameters>(arguments, Index)...);
        }
        (std::index_sequence_for<Parameters...>());
    };
    const OperationDescriptor &operation = facade.getWebService().operation(name);
    QTest::addRow("%s %s", operation.encodingNamespace.data(), name) << Entry{&operation, call};
}

} // namespace

class ForeignServerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    QProcess m_php;

private slots:
    void initTestCase()
    {
        m_php.setWorkingDirectory(m_folder.path());
        m_php.setProcessChannelMode(QProcess::MergedChannels);
        m_php.start("php", {"-q", "-S", "127.0.0.1:0", VELK_TEST_DATA "/soap-server.php"});
        QString log;
        QRegularExpressionMatch started;
        while (!started.hasMatch() && m_php.waitForReadyRead())
            started = QRegularExpression(R"(127\.0\.0\.1:(\d+)\))").match(log += m_php.readAll());
        QVERIFY2(started.hasMatch(), qPrintable(m_php.errorString() + log));
        AppSettings::current().server = "127.0.0.1";
        AppSettings::current().port = started.captured(1);
    }

    void cleanupTestCase()
    {
        m_php.kill();
        m_php.waitForFinished();
    }

    void roundTrip_data()
    {
        QTest::addColumn<Entry>("entry");
#define ROW(name) addRow(facade, #name, &std::remove_reference_t<decltype(facade)>::name)
        // clang-format off
        {
            GuiPdaControllerService &facade = PDAServiceClient::getInstance();
            ROW(getAvailableRoomStatuses); ROW(newTaskEvent); ROW(newPopupEvent); ROW(newServiceTask);
            ROW(taskStatusEvent); ROW(getOpenTasksByLocation); ROW(getOpenTasksByStaff);
            ROW(getOpenTasksByRoomNr); ROW(getOpenTasksByStaffName); ROW(runnerBreak); ROW(loginRunner);
            ROW(logoffRunner); ROW(getPopups); ROW(getUsers); ROW(getTypes); ROW(getServiceLocations);
            ROW(getCodesTexts); ROW(getAllUsers); ROW(getRunAppConfig); ROW(getStatus); ROW(getModuleVersion);
            ROW(getModuleName); ROW(getRequestSolution); ROW(updateRequestSolution); ROW(taskStatusEvent2);
            ROW(taskStatusEvent3); ROW(getPMSArticles); ROW(getGeneralProperty); ROW(setGeneralProperty);
        }
        {
            AppServiceTrackingService &facade = StrServiceClient::getInstance();
            ROW(getAssignedToFieldOptions); ROW(getServiceRequestSatisfactions);
            ROW(getServiceRequestCompensations); ROW(getTypes); ROW(getPersonChannelOptions); ROW(getSkills);
            ROW(getServiceRequest); ROW(setServiceRequestEditor); ROW(getServiceRequests);
            ROW(getServiceRequests2); ROW(updateServiceRequest); ROW(updateRequestProps);
            ROW(setServiceStatus); ROW(setServiceStatus2); ROW(getStaffIdByChannelExtension); ROW(notify);
            ROW(getModuleVersion); ROW(getModuleName); ROW(getStatus);
        }
        {
            AppResourceManagementService &facade = ResManServiceClient::getInstance();
            ROW(saveGuest); ROW(checkIn); ROW(checkOut); ROW(updateOccupation); ROW(moveGuest);
            ROW(setRights); ROW(setDnd); ROW(postConsumption2); ROW(postConsumption); ROW(setRoomState);
            ROW(getStaffState); ROW(setStaffState); ROW(getPeople); ROW(getRooms); ROW(getGuests);
            ROW(checkUser); ROW(getStaffForExtension); ROW(refreshPerson); ROW(refreshRoom); ROW(getUser);
            ROW(updateUserProfile); ROW(changePassword); ROW(getLanguageForStaff); ROW(getStaffByRunnerId);
            ROW(getDepartmentsByStaffId); ROW(querySpeedDials); ROW(storeSpeedDial); ROW(removeSpeedDial);
            ROW(renameSpeedDialTab); ROW(getNameForExtension); ROW(getLanguageForExtension);
            ROW(resynchronize); ROW(getOfRooms); ROW(getOfRoom); ROW(getOccupation); ROW(getOccupations);
            ROW(getOccupationsByRoom); ROW(getActualOccupations); ROW(removeOccupation);
            ROW(removeGroupOccupation); ROW(getGroupOccupation); ROW(saveOccupation);
            ROW(saveGroupOccupation); ROW(quickCheckIn); ROW(getEvents); ROW(refreshEvent); ROW(chargeCall);
            ROW(chargeInternet); ROW(getUnpaidBookingItems); ROW(updateBookingItems); ROW(moveBookingItems);
            ROW(getVacantRooms); ROW(getOccupationByRoom); ROW(chargeCustom); ROW(getModuleVersion);
            ROW(getModuleName); ROW(getStatus);
        }
        {
            GuiClientControllerService &facade = GuiControllerServiceClient::getInstance();
            ROW(setTrace); ROW(setExtState); ROW(updateCall); ROW(removeCall); ROW(updatePerson);
            ROW(removePerson); ROW(setRoomState); ROW(sendStrChange); ROW(sendPopup);
            addRow(facade, "sendPopup1", &GuiClientControllerService::sendPopup);
            ROW(notifyFacilityStatusChange); ROW(notifyFacilityConfigurationChanged);
            ROW(notifyAdminElementChanged); ROW(guiStarted); ROW(guiStopped); ROW(setGuiInterestsExt);
            ROW(setGuiInterestsStr); ROW(setGuiInterestsFacility); ROW(setGuiInterestsAdmin);
            ROW(setGuiInterestsIface); ROW(setGuiInterestsCache); ROW(getLanguages); ROW(getLanguageFile);
            ROW(registerRestart); ROW(deregisterRestart); ROW(getSocketAddress); ROW(resynchronize);
            ROW(updateEvent); ROW(removeEvent); ROW(updateOccupation); ROW(removeOccupation);
            ROW(setRoomCharges); ROW(setVoicemailState); ROW(getStatus); ROW(getModuleVersion);
            ROW(getModuleName);
        }
        // clang-format on
#undef ROW
    }

    void roundTrip()
    {
        QFETCH(Entry, entry);
        const OperationDescriptor &operation = *entry.operation;
        Sampler sampler;
        Arguments arguments;
        QJsonArray meant;
        for (std::size_t i = 0; i < operation.input.parts.size(); ++i) {
            const Sample sample = sampler.next(operation.partType(operation.input, i));
            arguments.push_back(sample.value);
            meant << sample.json;
        }
        const WireType *returned =
            operation.output.parts.empty() ? nullptr : &operation.partType(operation.output, 0);
        const Sample answer = returned ? sampler.next(*returned) : Sample();
        QFile answerFile(m_folder.filePath("answer.json"));
        QVERIFY(answerFile.open(QIODevice::WriteOnly));
        answerFile.write(QJsonDocument(QJsonObject{{"value", answer.json}}).toJson());
        answerFile.close();

        QEventLoop loop;
        Value result;
        QString failure;
        entry.call(arguments)->addResponder(
            &loop,
            [&](const ResultEvent &event) {
                result = event.result;
                loop.quit();
            },
            [&](const FaultEvent &event) {
                failure = event.fault.toError().message;
                loop.quit();
            });
        loop.exec();
        QCOMPARE(failure, "");

        QFile heard(m_folder.filePath("heard.json"));
        QVERIFY(heard.open(QIODevice::ReadOnly));
        const QJsonObject expected{{"operation", toQString(operation.input.name)},
                                   {"arguments", meant},
                                   {"action", "\"\""},
                                   {"user", "velkuser"}};
        QCOMPARE(QJsonDocument::fromJson(heard.readAll()).toJson(), QJsonDocument(expected).toJson());
        QVERIFY(returned ? equal(*returned, result, answer.value) : result.isNone());
    }
};

QTEST_GUILESS_MAIN(ForeignServerTest)
#include "ForeignServerTest.moc"
