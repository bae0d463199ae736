#include "app/SheetMetalCatalogue.h"

#include "platform/db/CCachedRecordset.h"

#include <algorithm>
#include <iterator>

void SheetMetalCatalogue::Index()
{
    m_places.clear();
    m_indexedOpening = m_rows.Openings();
    const int typeColumn = m_rows.Fields().ordinalOf(QStringLiteral("IDSEZIONE"));
    const int modelColumn = m_rows.Fields().ordinalOf(QStringLiteral("IDMACCHINA"));
    m_rows.VisitEveryRow([&](int place, const CRowset& row) {
        // a row without a type or a model meets no filter on them
        if (!row.isNull(typeColumn) && !row.isNull(modelColumn))
            m_places[{row.toLong(typeColumn), row.toLong(modelColumn)}].push_back(place);
    });
}

void SheetMetalCatalogue::VisitPieces(int type, int model, const std::function<void(const CRowset& row)>& visit)
{
    if (m_rows.Openings() != m_indexedOpening)
        Index();
    std::vector<int> places;
    for (const std::pair<int, int>& key : {std::pair(type, model), std::pair(type, kEvery), std::pair(kEvery, model)}) {
        const auto found = m_places.constFind(key);
        if (found == m_places.cend())
            continue;
        std::vector<int> merged;
        merged.reserve(places.size() + found->size());
        // a key named twice (the type or the model is 99) gives its rows once
        std::set_union(places.cbegin(), places.cend(), found->cbegin(), found->cend(), std::back_inserter(merged));
        places = std::move(merged);
    }
    m_rows.VisitRowsAt(places, visit);
}
