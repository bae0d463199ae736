#pragma once

#include <QHash>

#include <functional>
#include <utility>
#include <vector>

class CCachedRecordset;
class CRowset;

// Which rows of the sheet-metal catalogue (LAMIERATI, as the catalogue cache holds it) belong to
// each section type and model, taken when the caches are read: a section's pieces are found
// without going through the whole table and a filter text on every load.
class SheetMetalCatalogue
{
public:
    // a section type or model of this number stands for every one
    static constexpr int kEvery = 99;

    explicit SheetMetalCatalogue(CCachedRecordset& rows) : m_rows(rows) {}

    // Indexes the cache's rows as they are now; a cache opened again is indexed again when next
    // asked.
    void Index();

    // The rows of the section type for the model, of the type for every model and of every type
    // for the model, each once, in the table's order; the cache's filter and position stay.
    void VisitPieces(int type, int model, const std::function<void(const CRowset& row)>& visit);

private:
    CCachedRecordset& m_rows;
    int m_indexedOpening = -1;
    QHash<std::pair<int, int>, std::vector<int>> m_places;  // (type, model) -> places in the table
};
