#pragma once

#include "components/SelectionList.h"
#include "util/Helper.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace velk {

/// A SelectionList of `Row` values. What a row shows is worked out only when it scrolls into view.
template <class Row>
class RowList : public SelectionList
{
public:
    /// A text that a row shows, under the name by which its delegate requires it.
    struct Role {
        QByteArray name;
        std::function<QString(const Row &)> text;
    };

    RowList(std::initializer_list<Role> roles) : m_roles(roles) {}

    const QList<Row> &rows() const { return m_rows; }

    /// New rows come without a selection.
    void setRows(QList<Row> rows)
    {
        select(-1);
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }

    std::optional<Row> selectedItem() const
    {
        return hasSelection() ? std::optional(m_rows.at(selectedIndex())) : std::nullopt;
    }

    /// Selects the first row that `matches`, or none.
    void selectFirst(std::predicate<const Row &> auto matches)
    {
        select(int(std::ranges::find_if(rows(), matches) - rows().begin()));
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const int column = role - Qt::UserRole;
        if (!hasIndex(index.row(), 0) || column < 0 || column >= m_roles.size())
            return {};
        return Helper::cutForDisplay(m_roles.at(column).text(m_rows.at(index.row())));
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (const Role &role : m_roles)
            names.insert(Qt::UserRole + int(names.size()), role.name);
        return names;
    }

private:
    QList<Role> m_roles;
    QList<Row> m_rows;
};

} // namespace velk
