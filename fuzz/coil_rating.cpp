// Random records into the coil engine: the first byte chooses a single coil or the pair, the rest
// fills the record's doubles over a valid sample record. No call may crash, hang or return a
// result that is not finite; a failure leaves every number 0.
// Run: scripts/fuzz.sh coil_rating
#include "platform/coillib/CoilCodes.h"
#include "platform/coillib/CoilEngine.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using namespace coillib;

CoilRatingInput sampleCoil()
{
    CoilRatingInput in;
    in[CoilIn::Geometry] = 2;
    in[CoilIn::AirInletTemperature] = 27;
    in[CoilIn::InletRelativeHumidity] = 50;
    in[CoilIn::AirFlow] = 9720;
    in[CoilIn::Rows] = 4;
    in[CoilIn::FinPitch] = 2.5;
    in[CoilIn::FinnedLength] = 1200;
    in[CoilIn::FinnedHeight] = 900;
    in[CoilIn::FluidInletTemperature] = 7;
    in[CoilIn::FluidOutletTemperature] = 12;
    in[CoilIn::CoilKindCode] = 1;
    in[CoilIn::FluidCode] = 1;
    in[CoilIn::FinMaterial] = 1;
    in[CoilIn::FinThickness] = 0.11;
    in[CoilIn::TubeWall] = 0.4;
    return in;
}

PairRatingInput samplePair()
{
    PairRatingInput in;
    in[PairIn::GlycolPercentEvenKinds] = 30;
    in[PairIn::GlycolFamily] = 2;
    for (int coil = 1; coil <= 2; ++coil) {
        const auto f = [&](PairIn::Offset field) -> double& { return in[PairRatingInput::coilField(coil, field)]; };
        f(PairIn::CoilAirFlow) = 8000;
        f(PairIn::CoilAirTemperature) = coil == 1 ? -5 : 22;
        f(PairIn::CoilAirRelativeHumidity) = 50;
        f(PairIn::CoilWidth) = 1200;
        f(PairIn::CoilHeight) = 960;
        f(PairIn::CoilRows) = 6;
        f(PairIn::CoilFinPitch) = 2.5;
        f(PairIn::CoilGeometry) = 94;
        f(PairIn::CoilFinMaterial) = 1;
        f(PairIn::CoilFinThickness) = 0.12;
        f(PairIn::CoilTubeWall) = 0.4;
    }
    return in;
}

// Each 9-byte chunk: a slot index and a double for it.
template <typename Record>
void scatter(Record& record, const std::uint8_t* data, std::size_t size)
{
    for (std::size_t at = 0; at + 9 <= size; at += 9) {
        double value;
        std::memcpy(&value, data + at + 1, sizeof value);
        record.values[data[at] % record.values.size()] = value;
    }
}

bool finite(const auto& values)
{
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CoilEngine engine;
    if (size == 0)
        return 0;
    if (data[0] % 4 == 0) {
        PairRatingInput in = samplePair();
        scatter(in, data + 1, size - 1);
        PairRatingResult out;
        const int code = engine.ratePair(in, out);
        if (!finite(out.values) || (code < 0 && !out.designation[0].isEmpty()))
            std::abort();
        return 0;
    }
    CoilRatingInput in = sampleCoil();
    scatter(in, data + 1, size - 1);
    CoilRatingResult out;
    const int rated = engine.rate(in, out);
    if (!finite(out.values))
        std::abort();
    if (rated == 0 && out[CoilOut::ErrorCode] == 0)
        std::abort();
    return 0;
}
