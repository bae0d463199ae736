// The plate exchanger in the unit drawing: its symbol by the level, arrangement and bypass
// choices, raised above the row.
#include "sections/recovery/CRecupStaticoSect.h"

#include "app/AppGlobals.h"
#include "offer/OfferSession.h"
#include "offer/UnitDrawingState.h"
#include "offer/UnitRow.h"
#include "sections/base/SectionUnit.h"

#include <QPainter>

namespace {

const QString kSymbolExtension = QStringLiteral(".emf");
const QString kRecirculationSymbolExtension = QStringLiteral("R.emf");
const QString kOnFrameSymbolExtension = QStringLiteral("P.emf");
// the picture every plate has, whatever the composed name
const QString kFallbackSymbol = QStringLiteral("stat1.emf");

// The pack stands this far above the row's top.
constexpr double kRaiseAboveRow = 100.0;

} // namespace

void CRecupStaticoSect::UpdateSymbolName(bool initialise)
{
    CRecuperatoreSect::UpdateSymbolName(initialise);
    QString name = m_symbol.fileName;
    if (initialise) {
        name += kSymbolExtension;
    } else if (m_recircDamper.GetAccessoryValue(kRecirculationOption) != kNoRecirculationDamper) {
        // the section with a recirculation damper shows it
        if (const qsizetype at = name.indexOf(kSymbolExtension); at >= 0)
            name = name.left(at) + kRecirculationSymbolExtension;
    }
    // a missing picture leaves the one held before: the plate's own is loaded in its place
    if (!m_symbol.picture.Load(g_DrawingsPath + name)) {
        name = kFallbackSymbol;
        m_symbol.picture.Load(g_DrawingsPath + name);
    }
    m_symbol.fileName = name.left(255);
}

QString CRecupStaticoSect::SymbolBaseName() const
{
    if (GetAccessoryValue(kLevelsOption) == kOneLevel) {
        switch (GetAccessoryValue(kArrangementOption)) {
        case kArrangementStandard: return QStringLiteral("stat1");
        case kArrangementUpperRight: return QStringLiteral("stat1supdx");
        case kArrangementLowerLeft: return QStringLiteral("stat1infsx");
        case kArrangementOutside: return QStringLiteral("stat1est");
        default: return QString();
        }
    }
    return GetAccessoryValue(kBypassOption) == kExternalBypass ? QStringLiteral("stat2ByPassEst")
                                                               : QStringLiteral("stat2");
}

int CRecupStaticoSect::DrawSection(QPainter* painter, int left, int top, int right, int bottom, bool draw)
{
    const SectionUnit& offer = Offer();
    // the sections of a unit being loaded are not complete yet
    if (offer.Session().m_bLoading)
        return 0;
    m_symbol.drawingOffset = kRaiseAboveRow;

    m_symbol.fileName = SymbolBaseName() + (SymbolOnFrame() ? kOnFrameSymbolExtension : kSymbolExtension);
    m_symbol.picture.Load(g_DrawingsPath + m_symbol.fileName);
    const QRect drawn = SymbolRect(m_symbol.picture, left, top, right, bottom, 1.0);

    // without a base frame the picture's feet are cut off; on a frame of either height it is whole
    CutSymbolFeet(offer.Unit().m_nBaseType);

    if (draw && painter)
        m_symbol.picture.Draw(*painter, drawn, m_symbol.crop, m_symbol.variant);
    KeepSymbolRect(drawn);
    return drawn.width();
}
