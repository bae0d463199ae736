// Arbitrary input records through the heat-recovery library's three calls, the kind forced to a
// plate or a wheel half of the time so that the models run: every answer must be a defined code
// with finite outputs and a short name, and no call may hang.
// Run: scripts/fuzz.sh heat_recovery_records
#include "platform/recoverylib/RecoveryLibrary.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kMostSpacings = 5;

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    RecSelInput in{};
    std::memcpy(in.data(), data + 1, std::min(size - 1, sizeof in));
    if (data[0] & 1)
        in[RecIn::Kind] = (data[0] & 2) ? RecIn::WheelKind : RecIn::PlateKind;

    const int n = RecoveryLibrary::SelectRec(in);
    check(n >= -1 && n <= (in[RecIn::Kind] == RecIn::WheelKind ? 1 : kMostSpacings));
    for (int j = 0; j <= std::max(n, 0) + 1; ++j) {
        RecRecord out{};
        const int answer = RecoveryLibrary::GetRecResults(j, out);
        const bool isSolution = j >= 1 && j <= n;
        check(answer == (isSolution ? 0 : -1));
        check(out[RecOut::Status] == (isSolution ? 0.0 : -1.0));
        for (double value : out)
            check(std::isfinite(value));
        const QString name = RecoveryLibrary::RecModelInfo(j);
        check(name.size() <= 30 && name.isEmpty() != isSolution);
    }
    return 0;
}
