// Saving and loading an offer of 20 units of 12 sections each, on an SQLite offers database in a
// temporary folder. The save writes the whole offer (a new offer, then 19 new units); the load
// opens the offer and rebuilds every one of its units in turn.
// Run: build/release/benchmarks/offer_save_load
#include "app/AppDatabases.h"
#include "offer/COffer.h"
#include "offer/OfferNumberPrompt.h"
#include "platform/db/DatabaseSchema.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "sections/base/CBaseSect.h"

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

constexpr int kUnits = 20;
constexpr int kSectionTypes[] = {6, 9, 11, 21, 25, 10, 20, 16, 26, 12, 21, 32};

class FixedNumber : public OfferNumberPrompt
{
public:
    bool AskOfferNumber(QString& number) override
    {
        number = QStringLiteral("B-1");
        return true;
    }
};

// The offers database of the run, empty.
class OffersDatabase
{
public:
    OffersDatabase()
    {
        platform::useProfileFile(m_folder.filePath(QStringLiteral("ZEF.ini")));
        DbConnectionSettings settings;
        settings.provider = QStringLiteral("SQLite");
        settings.folder = m_folder.path();
        m_ready = DatabaseSchema::prepare(QStringLiteral("offerte"), settings)
            && OpenDatabase(QStringLiteral("offerte"), g_DataSourceOfferte, settings)
            && appSessions().m_dbOfferte.Open(g_DataSourceOfferte);
    }
    ~OffersDatabase() { CloseDatabases(); }
    OffersDatabase(const OffersDatabase&) = delete;
    OffersDatabase& operator=(const OffersDatabase&) = delete;

    bool ready() const { return m_ready; }

private:
    QTemporaryDir m_folder;
    bool m_ready = false;
};

// A unit of 12 sections with accessory choices, extra prices and glossary lines.
void FillUnit(COffer& offer)
{
    offer.m_strCustomer = QStringLiteral("Benchmark customer (sample data)");
    for (const int type : kSectionTypes) {
        if (CBaseSect* section = offer.CreateSection(type, -1))
            section->SetAccessoryValue(1, 100 + type);
    }
    offer.RenumberSections(false);
    for (int i = 0; i < 3; ++i) {
        offer.m_arrExtraPrices.append({QStringLiteral("extra %1").arg(i), Currency(100 * i, 2500)});
        offer.m_arrGlossaryLines.append({QStringLiteral("line %1").arg(i), Currency(10 * i, 5000), 5, 1, QStringLiteral("G")});
    }
}

// Saves a new offer of kUnits units; false when a save fails.
bool SaveWholeOffer(COffer& offer)
{
    FixedNumber number;
    offer.m_bNewOffer = true;
    offer.m_bNewUnit = true;
    for (int unit = 1; unit <= kUnits; ++unit) {
        offer.m_strReference = QStringLiteral("AHU %1").arg(unit);
        if (!offer.SaveOffer(number))
            return false;
    }
    return true;
}

void SaveOffer(benchmark::State& state)
{
    OffersDatabase database;
    platform::MessageCapture capture;
    COffer offer;
    FillUnit(offer);
    if (!database.ready() || offer.GetSectionCount() != 12) {
        state.SkipWithError("cannot prepare the offer");
        return;
    }
    for (auto _ : state) {
        if (!SaveWholeOffer(offer))
            state.SkipWithError("the save failed");
    }
    state.counters["units"] = kUnits;
}

void LoadOffer(benchmark::State& state)
{
    OffersDatabase database;
    platform::MessageCapture capture;
    COffer stored;
    FillUnit(stored);
    if (!database.ready() || !SaveWholeOffer(stored)) {
        state.SkipWithError("cannot prepare the offer");
        return;
    }
    COffer offer;
    for (auto _ : state) {
        bool loaded = offer.LoadOffer(stored.m_nIdOffer, -1) && offer.LoadUnitSections();
        for (int unit = 1; loaded && unit < offer.m_arrUnitRows.size(); ++unit)
            loaded = offer.LoadUnit(offer.m_arrUnitRows[unit].IDOFFERRIGHE) && offer.LoadUnitSections();
        if (!loaded || offer.GetSectionCount() != 12)
            state.SkipWithError("the load failed");
    }
    state.counters["units"] = kUnits;
}

} // namespace

BENCHMARK(SaveOffer)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadOffer)->Unit(benchmark::kMillisecond);

ZEF_QT_BENCHMARK_MAIN()
