#include "sections/base/SectionRowHost.h"

#include <utility>

namespace {

SectionRowHost*& Host()
{
    static SectionRowHost* host = nullptr;
    return host;
}

} // namespace

SectionRowHost* SetSectionRowHost(SectionRowHost* host)
{
    return std::exchange(Host(), host);
}

SectionRowHost* CurrentSectionRowHost()
{
    return Host();
}
