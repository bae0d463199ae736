/*
 * Keeps the data folder and the rating engine together in one immutable state object behind an
 * atomic pointer. Initialise builds a complete state and publishes it in one store; each rating
 * call loads the pointer and forwards to the engine it finds.
 */
#include "platform/coillib/CoilLibrary.h"

#include "platform/coillib/CoilCodes.h"
#include "platform/coillib/CoilEngine.h"

#include <QFile>

#include <atomic>
#include <memory>

namespace {

struct LibraryState
{
    QString dataFolder;
    std::shared_ptr<const coillib::CoilEngine> engine;
};

std::atomic<std::shared_ptr<const LibraryState>> g_state;

} // namespace

int CoilLibrary::Initialise(const QString& dataFolder)
{
    coillib::CoilCatalogue catalogue = coillib::CoilCatalogue::builtIn();
    // The path is joined without a separator, so dataFolder must bring its own trailing slash.
    int result = 0;
    // a missing override is the normal case
    QFile file(dataFolder + QStringLiteral("coillib/catalogue.json"));
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly) || !catalogue.applyOverride(file.readAll()))
            result = -2;
    }
    auto state = std::make_shared<LibraryState>();
    state->dataFolder = dataFolder;
    state->engine = std::make_shared<const coillib::CoilEngine>(std::move(catalogue));
    // Published last, so a concurrent reader sees either the old state or the finished new one.
    g_state.store(std::move(state));
    return result;
}

QString CoilLibrary::DataFolder()
{
    const std::shared_ptr<const LibraryState> state = g_state.load();
    return state ? state->dataFolder : QString();
}

int CoilLibrary::Rate(const coillib::CoilRatingInput& in, coillib::CoilRatingResult& out)
{
    // The local pointer keeps this engine alive until the rating ends, even if Initialise replaces
    // the state meanwhile.
    const std::shared_ptr<const LibraryState> state = g_state.load();
    if (!state) {
        out = coillib::CoilRatingResult{};
        out[coillib::CoilOut::ErrorCode] = coillib::NotInitialised;
        return 0;
    }
    return state->engine->rate(in, out);
}

int CoilLibrary::RatePair(const coillib::PairRatingInput& in, coillib::PairRatingResult& out)
{
    const std::shared_ptr<const LibraryState> state = g_state.load();
    if (!state) {
        out = coillib::PairRatingResult{};
        return coillib::NotInitialised;
    }
    return state->engine->ratePair(in, out);
}
