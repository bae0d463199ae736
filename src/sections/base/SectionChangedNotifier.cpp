#include "sections/base/SectionChangedNotifier.h"

#include <utility>

namespace {

SectionChangedHandler& Handler()
{
    static SectionChangedHandler handler;
    return handler;
}

SectionChangedHandler& GridHandler()
{
    static SectionChangedHandler handler;
    return handler;
}

UnitRebuildHandler& RebuildHandler()
{
    static UnitRebuildHandler handler;
    return handler;
}

SectionViewRefreshHandler& ViewRefreshHandler()
{
    static SectionViewRefreshHandler handler;
    return handler;
}

DrawingBandHandler& BandHandler()
{
    static DrawingBandHandler handler;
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

SectionChangedHandler SetGridValueChangedHandler(SectionChangedHandler handler)
{
    return std::exchange(GridHandler(), std::move(handler));
}

void NotifyGridValueChanged()
{
    if (GridHandler())
        GridHandler()();
}

UnitRebuildHandler SetUnitRebuildHandler(UnitRebuildHandler handler)
{
    return std::exchange(RebuildHandler(), std::move(handler));
}

void NotifyUnitRebuild(int index)
{
    if (RebuildHandler())
        RebuildHandler()(index);
}

SectionViewRefreshHandler SetSectionViewRefreshHandler(SectionViewRefreshHandler handler)
{
    return std::exchange(ViewRefreshHandler(), std::move(handler));
}

void NotifySectionViewRefresh(CBaseSect& section, int mode, bool highlight)
{
    if (ViewRefreshHandler())
        ViewRefreshHandler()(section, mode, highlight);
}

DrawingBandHandler SetDrawingBandHandler(DrawingBandHandler handler)
{
    return std::exchange(BandHandler(), std::move(handler));
}

void NotifyDrawingBand(int height, int top)
{
    if (BandHandler())
        BandHandler()(height, top);
}
