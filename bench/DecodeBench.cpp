// Decoding a task list must take at most eight times the bare parse of the same bytes.

#include "service/pdacontroller/PDAServiceClient.h"
#include "service/resman/ResManServiceClient.h"
#include "soap/ResponseDecoder.h"
#include "support/WireSample.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

using namespace velk;

namespace {

/// The captured reply of 1,000 tasks, with its items and their targets repeated under new ids.
QByteArray taskListReply(qint64 taskCount)
{
    const QByteArray sample = wireSample("multiref/tasks-1000.xml.gz");
    const auto repeated = [&](qsizetype begin, qsizetype end) {
        const QByteArray section = sample.sliced(begin, end - begin);
        QByteArray copies = section;
        for (qint64 copy = 1; copy < taskCount / 1000; ++copy) {
            const QByteArray stem = 'c' + QByteArray::number(copy) + '_';
            copies += QByteArray(section).replace("\"#id", "\"#" + stem).replace(" id=\"id", " id=\"" + stem);
        }
        return copies;
    };
    const auto items = sample.indexOf("<getOpenTasksByStaffReturn href");
    const auto itemsEnd = sample.indexOf("</getOpenTasksByStaffReturn>");
    const auto targets = sample.indexOf("<multiRef");
    const auto targetsEnd = sample.indexOf("</soapenv:Body>");
    return sample.first(items).replace("[1000]", '[' + QByteArray::number(taskCount) + ']')
           + repeated(items, itemsEnd) + sample.sliced(itemsEnd, targets - itemsEnd)
           + repeated(targets, targetsEnd) + sample.sliced(targetsEnd);
}

void parse(benchmark::State &state)
{
    const QByteArray reply = taskListReply(state.range());
    for (auto _ : state) {
        pugi::xml_document document;
        if (!document.load_buffer(reply.data(), std::size_t(reply.size())))
            state.SkipWithError("The reply is not XML");
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}

void decode(benchmark::State &state)
{
    const QByteArray reply = taskListReply(state.range());
    const BaseGuiPdaControllerService binding;
    const OperationDescriptor &operation = binding.operation("getOpenTasksByStaff");
    for (auto _ : state) {
        const auto tasks = decodeResponse(operation, reply).result.as<ArrayOf_tns2_OfServiceRequest>();
        if (!tasks || tasks->size() != state.range() || !tasks->toList().last()->claimerPerson)
            state.SkipWithError("The reply was not decoded");
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}

/// A reply of the largest size that is decoded, whose header holds typed values under deep nesting. Each
/// value's prefix must cost the same however deeply it lies.
void decodeNested(benchmark::State &state)
{
    constexpr int Depth = 60;
    const QByteArray values = QByteArray("<v xsi:type='q:x'/>").repeated(900'000);
    const QByteArray reply =
        envelopeOf(responseOf("qarn_pdacontroller", "getStatus", "<R>0</R>"),
                   QByteArray("<n>").repeated(Depth) + values + QByteArray("</n>").repeated(Depth));
    const BaseGuiPdaControllerService binding;
    const OperationDescriptor &operation = binding.operation("getStatus");
    for (auto _ : state) {
        if (decodeResponse(operation, reply).headers.size() != 1)
            state.SkipWithError("The reply was not decoded");
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}

/// What a client costs the start of the application.
template <class Client>
void construct(benchmark::State &state)
{
    for (auto _ : state) {
        Client client;
        benchmark::DoNotOptimize(client);
    }
}

} // namespace

BENCHMARK(parse)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(decode)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(decodeNested)->Unit(benchmark::kMillisecond);
BENCHMARK(construct<PDAServiceClient>)->Unit(benchmark::kMicrosecond);
BENCHMARK(construct<ResManServiceClient>)->Unit(benchmark::kMicrosecond);
