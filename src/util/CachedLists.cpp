/*
 * Translates between the client's records and the AMF arrays that Helper stores as files.
 * Locations are kept as the flat list of texts, which LocationEntry::fromTexts groups by four.
 * Articles and services become one object per row, and loadArticles looks up the very keys that
 * saveArticles writes, so the two must change together.
 */
#include "util/CachedLists.h"

#include "util/Constants.h"
#include "util/Helper.h"

#include <utility>

namespace velk {

QList<LocationEntry> LocationEntry::fromTexts(const QList<Text> &texts)
{
    QList<LocationEntry> entries;
    // Rounded up to leave room for an incomplete group: 9 texts reserve 3 entries.
    entries.reserve(texts.size() / 4 + 1);
    for (qsizetype i = 0; i < texts.size(); i += 4) {
        // QList::value gives an empty Text past the end. With 6 texts, the second entry gets texts
        // 4 and 5 as name and room, no status, and is not bookable. Only texts[i] is sure to
        // exist.
        const Text flag = texts.value(i + 3);
        const bool bookable = flag && flag->compare(u"true", Qt::CaseInsensitive) == 0;
        entries.append({texts[i], texts.value(i + 1), texts.value(i + 2), bookable});
    }
    return entries;
}

bool CachedLists::saveLocations(const QList<Text> &texts)
{
    return Helper::saveArray(amf::Array(texts.begin(), texts.end()), Constants::locationsFileName);
}

QList<Text> CachedLists::loadLocations()
{
    const amf::Array values = Helper::loadArray(Constants::locationsFileName).value_or(amf::Array());
    QList<Text> texts;
    texts.reserve(values.size());
    for (const amf::Value &value : values)
        texts.append(value.toString());
    return texts;
}

bool CachedLists::saveArticles(const QList<OfPMSArticle> &articles)
{
    amf::Array values;
    for (const OfPMSArticle &article : articles) {
        values.append(amf::Object{{},
                                  {{"articleCode", article.articleCode},
                                   {"articleName", article.articleName},
                                   {"articleNumber", article.articleNumber},
                                   {"id", article.id}}});
    }
    return Helper::saveArray(values, Constants::pmsArticlesFileName);
}

QList<OfPMSArticle> CachedLists::loadArticles()
{
    QList<OfPMSArticle> articles;
    for (const amf::Value &value : Helper::loadArray(Constants::pmsArticlesFileName).value_or(amf::Array())) {
        const auto stored = value.toObject();
        // An element that is no object is skipped, and the articles around it still load.
        if (!stored)
            continue;
        OfPMSArticle &article = articles.emplace_back();
        article.articleCode = stored->value("articleCode").toString();
        article.articleName = stored->value("articleName").toString();
        article.id = stored->value("id").toInteger();
        // The file's integer is read with 64 bits but the record holds an int. A number that does
        // not fit is dropped instead of being cut to a wrong one, and the article stays.
        if (const Long number = stored->value("articleNumber").toInteger();
            number && std::in_range<int>(*number))
            article.articleNumber = int(*number);
    }
    return articles;
}

bool CachedLists::saveServices(const QList<ServiceRow> &services)
{
    amf::Array values;
    for (const ServiceRow &service : services) {
        // The last two properties are the same for every row; ServiceRow carries nothing for them.
        values.append(amf::Object{{},
                                  {{"serviceCode", service.serviceCode},
                                   {"serviceText", service.serviceText},
                                   {"clickable", false},
                                   {"icon", {}}}});
    }
    return Helper::saveArray(values, Constants::servicesFileName);
}

} // namespace velk
