// Arbitrary text as a request to the JSON fan library, on the shipped sample catalogue: no crash,
// no hang, and always a reply the program can read (never empty).
// Run: scripts/fuzz.sh fan_select_request
#include "platform/fanlib/ComefriLibrary.h"
#include "platform/fanlib/FanSelectLibrary.h"
#include "support/SourceTree.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const int loaded = ComefriLibrary::LoadArchives(DataPath(QStringLiteral("/database")));
    if (loaded != 0)
        std::abort();
    const QString request = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (FanSelectLibrary::Call(request).isEmpty())
        std::abort();
    return 0;
}
