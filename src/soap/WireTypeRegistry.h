#pragma once

#include "soap/QName.h"
#include "soap/WireClass.h"

#include <map>

namespace velk {

class SchemaSet;

/// The process-wide map from an XML type to the class that carries its values. Entries stay for the run.
class WireTypeRegistry
{
public:
    struct Entry {
        const WireClass *wireClass;
        std::shared_ptr<const SchemaSet> declaredBy; ///< Serves the sets that do not declare the type.
    };

    static WireTypeRegistry &instance();

    /// Registering a name again changes nothing. The name's texts must last for the run.
    void add(const QName &type, const Entry &entry);
    const Entry *find(const QName &type) const;

private:
    std::map<QName, Entry> m_entries;
};

} // namespace velk
