#include "sections/base/SectionChangedNotifier.h"

#include <utility>

namespace {

// One handler a notice; the tag keeps apart the notices whose handlers share a type.
template <class Tag, class Handler>
Handler& Slot()
{
    static Handler handler;
    return handler;
}

template <class Tag, class Handler>
Handler Install(Handler handler)
{
    return std::exchange(Slot<Tag, Handler>(), std::move(handler));
}

// Without a handler the notice is dropped.
template <class Tag, class Handler, class... Args>
void Notify(Args&&... args)
{
    if (const Handler& handler = Slot<Tag, Handler>())
        handler(std::forward<Args>(args)...);
}

struct SectionChanged;
struct GridValueChanged;
struct UnitRebuild;
struct SectionViewRefresh;
struct DrawingBand;

} // namespace

SectionChangedHandler SetSectionChangedHandler(SectionChangedHandler handler)
{
    return Install<SectionChanged>(std::move(handler));
}

void NotifySectionChanged()
{
    Notify<SectionChanged, SectionChangedHandler>();
}

SectionChangedHandler SetGridValueChangedHandler(SectionChangedHandler handler)
{
    return Install<GridValueChanged>(std::move(handler));
}

void NotifyGridValueChanged()
{
    Notify<GridValueChanged, SectionChangedHandler>();
}

UnitRebuildHandler SetUnitRebuildHandler(UnitRebuildHandler handler)
{
    return Install<UnitRebuild>(std::move(handler));
}

void NotifyUnitRebuild(int index)
{
    Notify<UnitRebuild, UnitRebuildHandler>(index);
}

SectionViewRefreshHandler SetSectionViewRefreshHandler(SectionViewRefreshHandler handler)
{
    return Install<SectionViewRefresh>(std::move(handler));
}

void NotifySectionViewRefresh(CBaseSect& section, int mode, bool highlight)
{
    Notify<SectionViewRefresh, SectionViewRefreshHandler>(section, mode, highlight);
}

DrawingBandHandler SetDrawingBandHandler(DrawingBandHandler handler)
{
    return Install<DrawingBand>(std::move(handler));
}

void NotifyDrawingBand(int height, int top)
{
    Notify<DrawingBand, DrawingBandHandler>(height, top);
}
