#pragma once

#include "renderer/ListPage.h"

namespace velk {

/// The page of the minibar articles, from their cached file.
class PMSArticleSelectTaskItemClass : public velk::ListPage
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto layout = "PMSArticleSelectTaskItem";

    PMSArticleSelectTaskItemClass();

    RowList<OfPMSArticle> *list() override { return &m_list; }

private:
    void load() override;
    void refresh() override;

    RowList<OfPMSArticle> m_list;
};

} // namespace velk
