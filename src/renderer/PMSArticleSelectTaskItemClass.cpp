#include "renderer/PMSArticleSelectTaskItemClass.h"

#include "chains/pdacontroller/ListChains.h"
#include "util/CachedLists.h"
#include "util/Helper.h"
#include "util/Replies.h"

namespace velk {
namespace {

QString label(const OfPMSArticle &article)
{
    return Helper::isEmptyNull(article.articleName) ? article.articleCode.value_or("") : *article.articleName;
}

} // namespace

PMSArticleSelectTaskItemClass::PMSArticleSelectTaskItemClass() : m_list{{"label", label}} {}

void PMSArticleSelectTaskItemClass::load()
{
    m_list.setRows(CachedLists::loadArticles());
}

void PMSArticleSelectTaskItemClass::refresh()
{
    createChain<ChainLoadPMSArticles>([this](const auto &event) {
        if (event.error)
            return;
        m_list.setRows(recordsOf(event.result));
        std::ignore = CachedLists::saveArticles(m_list.rows()); // the page has its rows all the same
    }).loadPMSArticles();
}

} // namespace velk
