#include "renderer/StrServiceSelectTaskItemClass.h"

#include "chains/str/StrChains.h"
#include "util/Replies.h"

namespace velk {

StrServiceSelectTaskItemClass::StrServiceSelectTaskItemClass()
    : m_list{{"serviceCode", [](const ServiceRow &row) { return row.serviceCode.value_or(""); }},
             {"serviceText", [](const ServiceRow &row) { return row.serviceText.value_or(""); }}}
{}

void StrServiceSelectTaskItemClass::refresh()
{
    auto &chain = createChain<ChainLoadServiceOptions>([this](const auto &event) {
        QList<ServiceRow> rows;
        if (event.result && event.result->size() > ASSIGNEDTOFIELD_SERVICE) {
            for (const IdBean &service : recordsOf(event.result->at(ASSIGNEDTOFIELD_SERVICE)))
                rows.append({service.description, service.name});
        }
        m_list.setRows(rows);
        std::ignore = CachedLists::saveServices(rows); // the page has its rows all the same
    });

    constexpr char fields[] = {ASSIGNEDTOFIELD_DEPARTMENT, ASSIGNEDTOFIELD_SUBDEPARTMENT,
                               ASSIGNEDTOFIELD_SERVICETYPE, ASSIGNEDTOFIELD_SERVICE};
    const AppBase &app = AppBase::current();
    chain.assignedToField = QByteArray(fields, sizeof fields);
    chain.staffId = app.staffId();
    chain.serviceTypeId = app.strMobileAssoc.serviceTypeId(serviceType);
    chain.loadServiceOptions();
}

} // namespace velk
