#pragma once

#include <QStringList>

#include <optional>

namespace velk {

/// Hands out the pieces of a text between its delimiters. Empty pieces count.
class StringTokenizer
{
public:
    StringTokenizer(const QString &source, const QString &delimiter) : m_tokens(source.split(delimiter)) {}

    qsizetype countTokens() const { return m_tokens.size(); }
    bool hasMoreTokens() const { return m_cursor < countTokens(); }

    std::optional<QString> nextToken()
    {
        return hasMoreTokens() ? std::optional(m_tokens.at(m_cursor++)) : std::nullopt;
    }

private:
    QStringList m_tokens;
    qsizetype m_cursor = 0;
};

} // namespace velk
