// The blades of a damper in the executive drawing: block insertions centred on the damper.
#include "offer/COffer.h"
#include "production/CasingModel.h"

#include <utility>

namespace {

constexpr double kQuarterTurn = 1.57079632679485;  // radians

// Appends the blades over a length; place gives a blade's insertion point from its offset along
// the length.
template<typename Place>
void AddBlades(double length, double pitch, double allowance, double bladeWidth, qint16 view,
               infoPannelliSezione& module, int position, int group, const QString& layer,
               qint32 placement, Place place)
{
    // The cast drops the fraction, so only whole pitches count: length 1000, allowance 50 and
    // pitch 100 give 9.5, hence 9 blades. A length at or below the allowance gives zero or less,
    // and the loop then appends nothing.
    const int count = int((length - allowance) / pitch);
    // Half the unused length goes before the first pitch, and each blade sits in the middle of its
    // own. With those 9 blades and a width of 80, start is 50 + 10 = 60, leaving 60 free at the
    // far end too.
    const double start = (length - count * pitch) / 2 + (pitch - bladeWidth) / 2;
    for (int i = 0; i < count; ++i) {
        infoDwg blade;
        blade.blockName = QStringLiteral("Aletta");
        blade.view = view;
        const auto [insertX, insertY] = place(start + i * pitch);
        blade.insertX = insertX;
        blade.insertY = insertY;
        blade.rotation = i % 2 == 0 ? 0.0 : kQuarterTurn;
        blade.placement = placement;
        blade.drawCode = 4;
        blade.reserved1 = 0.0;
        blade.reserved2 = 0.0;
        blade.sectionPos = position;
        blade.groupId = group;
        blade.layer = layer;
        module.drawings.append(blade);
    }
}

} // namespace

qint32 COffer::NextObjectGroup()
{
    // Incremented before it is returned, so the counter holds the last number handed out and every
    // call uses one up.
    return ++UnitCasing().m_nObjectCounter;
}

void COffer::AddBladesAlongX(double x, double y, qint16 view, int length,
                             infoPannelliSezione& module, int position, int group,
                             const QString& layer) const
{
    const double depth = UnitCasing().m_nDamperFrameDepth;
    // Centres a band one pitch deep, not one blade deep, in the frame: depth 200 and pitch 100
    // give y + 50.
    const double insertY = y + (depth - UnitCasing().m_dBladePitch) / 2;
    AddBlades(length, UnitCasing().m_dBladePitch, UnitCasing().m_dBladeEndAllowance, UnitCasing().m_dBladeSize, view, module, position,
              group, layer, 1, [&](double along) { return std::pair{x + along, insertY}; });
}

void COffer::AddBladesAlongY(double x, double y, qint16 view, int length,
                             infoPannelliSezione& module, int position, int group,
                             const QString& layer) const
{
    const double depth = UnitCasing().m_nDamperFrameDepth;
    // Takes the far edge of the centred band, where the X run takes the near one: the same sizes
    // give x + 150.
    const double insertX = x + depth - (depth - UnitCasing().m_dBladePitch) / 2;
    AddBlades(length, UnitCasing().m_dBladePitch, UnitCasing().m_dBladeEndAllowance, UnitCasing().m_dBladeSize, view, module, position,
              group, layer, 0, [&](double along) { return std::pair{insertX, y + along}; });
}
