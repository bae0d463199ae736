#pragma once

#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "offer/OfferNumberPrompt.h"
#include "offer/StartModelList.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/TestWorkingFolder.h"
#include "ui/CMainFrame.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <functional>

// The stored unit of 20 sections of the unit load and the production data build, on the sample
// databases, and its load into the main window.
namespace TwentySectionUnit {

inline constexpr int kSectionTypes[] = {6, 9, 11, 5, 1, 21, 25, 10, 20, 16, 26, 12, 17, 24, 4, 3, 21, 32, 20, 26};
// a model of the sample catalogue, so that every section loads catalogue data, and an air flow
// it takes at about 2.3 m/s, m3/h; a panel filter's cells fit its face
inline constexpr int kSampleModel = 7;
inline constexpr int kAirFlowM3h = 6000;
// the model's own part values kept when it is applied
inline constexpr int kKeepPart = 99;

class FixedNumber : public OfferNumberPrompt
{
public:
    bool AskOfferNumber(QString& number) override
    {
        number = QStringLiteral("B-1");
        return true;
    }
};

// Stores a new offer of one unit of the sections above on the model and air flow above, each
// section but the panel filter with an accessory choice (the panel filter's cells are chosen by
// that kind: a value outside its catalogue leaves it without cells); the unit's key, or -1.
inline qint32 Store(COffer& offer)
{
    offer.StartNewOffer(false);
    offer.EditHeader().m_strCustomer = QStringLiteral("Benchmark customer (sample data)");
    // the size selection's choice: the unit takes the model's sizes
    const auto catalogue = StartModelList::ReadCatalogue(appSessions().m_dbMacchine);
    if (!catalogue)
        return -1;
    const auto model = std::find_if(catalogue->cbegin(), catalogue->cend(),
                                    [](const SizeSelectionModel& row) { return row.key == kSampleModel; });
    if (model == catalogue->cend())
        return -1;
    offer.EditUnit().m_nIdModel = kSampleModel;
    offer.SetAirFlow(kAirFlowM3h, kKeepPart);
    offer.SetPartModelData(true, model->code,
                           CSizeSelection::FaceVelocity(kAirFlowM3h, model->innerHeight, model->innerWidth),
                           model->height, model->width, model->number, model->innerHeight, model->innerWidth);
    for (const int type : kSectionTypes) {
        if (CBaseSect* section = offer.CreateSection(type, -1))
            if (type != SectionType::PanelFilter)
                section->SetAccessoryValue(1, 100 + type);
    }
    offer.RenumberSections(false);
    offer.ApplyUnitModel(kSampleModel, kKeepPart, kKeepPart);
    FixedNumber number;
    return offer.SaveOffer(number) ? offer.Units().m_nIdUnitRow : -1;
}

// The stored unit loaded into the main window, as the user opens it: the unit row, the sections
// with their catalogue data, stored values and accessories, a form view for each, the recompute
// and the unit bar; then what the event loop does once the load returns: the window laid out and
// painted, the views of the unit loaded before deleted. False when the load failed.
inline bool LoadWithViews(CMainFrame& frame, COffer& offer, qint32 unit)
{
    const bool loaded = offer.LoadUnit(unit) && frame.LoadUnitSections(nullptr)
                        && frame.GetSectionViews().size() == qsizetype(std::size(kSectionTypes));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return loaded;
}

// Runs work with the program started on the sample databases of an engine (0 SQLite, 1
// PostgreSQL) and its main window shown offscreen; a failure skips the benchmark with its reason.
inline void WithMainWindow(benchmark::State& state, qint64 engine,
                           const std::function<void(CMainFrame&, COffer&, const platform::MessageCapture&)>& work)
{
    const TestWorkingFolder folder(engine == 1 ? DbEngine::PostgreSQL : DbEngine::SQLite);
    if (!folder.ready()) {
        state.SkipWithError(qPrintable(folder.problem()));
        return;
    }
    platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
    platform::MessageCapture capture;
    if (theApp.InitInstance()) {
        CZEFDoc document;
        document.OnNewDocument();
        CMainFrame frame(document);
        frame.resize(1280, 800);
        frame.show();
        work(frame, *document.GetOffer(), capture);
    } else {
        state.SkipWithError("start-up failed");
    }
    theApp.ExitInstance();
}

// WithMainWindow on the engine of argument 0, with the unit stored.
inline void WithStoredUnit(benchmark::State& state,
                           const std::function<void(CMainFrame&, COffer&, qint32, const platform::MessageCapture&)>& work)
{
    WithMainWindow(state, state.range(0), [&](CMainFrame& frame, COffer& offer, const platform::MessageCapture& capture) {
        const qint32 unit = Store(offer);
        if (unit == -1)
            state.SkipWithError(qPrintable(QStringLiteral("cannot store the unit: ") + capture.texts().join(u'|')));
        else
            work(frame, offer, unit, capture);
    });
}

// The load of the unit into the main window, again and again.
inline void LoadUnitWithViews(benchmark::State& state)
{
    WithStoredUnit(state, [&](CMainFrame& frame, COffer& offer, qint32 unit, const platform::MessageCapture& capture) {
        for (auto _ : state) {
            if (!LoadWithViews(frame, offer, unit))
                state.SkipWithError("the load failed");
        }
        if (!capture.messages().isEmpty())
            state.SkipWithError(qPrintable(QStringLiteral("a message: ") + capture.texts().join(u'|')));
    });
}

} // namespace TwentySectionUnit

#define ZEF_UNIT_LOAD_BENCHMARK()                                                                  \
    BENCHMARK(TwentySectionUnit::LoadUnitWithViews)                                                \
        ->Name("LoadUnitWithViews")                                                                \
        ->ArgNames({"postgres"})                                                                   \
        ->Arg(0)                                                                                   \
        ->Arg(1)                                                                                   \
        ->Unit(benchmark::kMillisecond)
