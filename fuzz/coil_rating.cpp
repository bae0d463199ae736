// Random records into the coil engine: the first byte chooses a single coil or the pair, the rest
// overwrites doubles of a valid sample record of the tests. No call may crash, hang or return a
// result that is not finite; a failure leaves every number 0.
// Run: scripts/fuzz.sh coil_rating
#include "platform/coillib/CoilCodes.h"
#include "platform/coillib/CoilEngine.h"
#include "platform/coillib/CoilFixtures.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using namespace coillib;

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
        PairRatingInput in = coiltest::RunAroundPair(6, 2.5, 2.0);
        scatter(in, data + 1, size - 1);
        PairRatingResult out;
        const int code = engine.ratePair(in, out);
        if (!finite(out.values) || (code < 0 && !out.designation[0].isEmpty()))
            std::abort();
        return 0;
    }
    CoilRatingInput in = coiltest::CoolingCoil();
    scatter(in, data + 1, size - 1);
    CoilRatingResult out;
    const int rated = engine.rate(in, out);
    if (!finite(out.values))
        std::abort();
    if (rated == 0 && out[CoilOut::ErrorCode] == 0)
        std::abort();
    return 0;
}
