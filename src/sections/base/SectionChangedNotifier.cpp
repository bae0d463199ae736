#include "sections/base/SectionChangedNotifier.h"

#include <utility>

namespace {

SectionChangedHandler& Handler()
{
    static SectionChangedHandler handler;
    return handler;
}

} // namespace

SectionChangedHandler SetSectionChangedHandler(SectionChangedHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}

void NotifySectionChanged()
{
    if (Handler())
        Handler()();
}
