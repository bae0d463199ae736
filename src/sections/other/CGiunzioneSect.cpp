/*
 * Represents a joint whose length is computed on demand and whose picture depends on the sections
 * either side of it. Loading only records the model and marks the data loaded; until then the
 * length query answers -1. Drawing looks one section back and one ahead, picks a picture stem,
 * sets the two door flags and leaves the painting to the base class. Where no picture fits, it
 * returns 0 before loading any.
 */
#include "sections/other/CGiunzioneSect.h"

#include "app/AppGlobals.h"
#include "offer/OfferSession.h"
#include "offer/UnitRow.h"
#include "sections/base/SectionUnit.h"

namespace {

// the unit stands on a base frame: the lower row shows the "P" pictures
constexpr int kArrangementOnBaseFrame = 3;
// the "P" pictures reach this far below the row
constexpr int kBaseFrameDrop = 4;

// Sections after which, or before which, the unit's casing breaks: the recuperators and the
// three-damper chamber.
bool IsBreakKind(const CBaseSect* section)
{
    const int type = section->GetTypeCode();
    return type == SectionType::PlateRecovery || type == SectionType::RotaryRecovery
           || type == SectionType::ThreeDamperChamber;
}

} // namespace

CGiunzioneSect::CGiunzioneSect()
    : CBaseSectGrid(SectionType::Junction)
{
    ApplyKind(SectionType::Junction);
    // BuildPriceItems is empty, so it leaves these two lines as they are.
    m_price.lines.resize(2);
    m_casing.door.hasHandles = false;
    m_casing.door.hasHinges = false;
}

void CGiunzioneSect::LoadMachineData(int idModel)
{
    m_catalogue.idModelLoaded = idModel;
    m_state.loaded = true;
}

double CGiunzioneSect::GetLength()
{
    // In production mode the fixed casing length wins, even before loading, and m_dLength keeps
    // its value.
    if (m_pUnit && m_pUnit->Session().m_bProductionMode)
        return m_casing.fixedLengthMm;
    m_dLength = 0.0;
    if (!m_state.loaded)
        return -1.0;
    m_dLength = GetKindLength();
    return m_dLength;
}

double CGiunzioneSect::GetKindLength()
{
    return 2.0 * Offer().GetProfileSize();
}

bool CGiunzioneSect::IsModuleBreakAfter(double, int)
{
    return false;
}

double CGiunzioneSect::GetWeight()
{
    return 0.0;
}

void CGiunzioneSect::ExpandTextCode(int start, const QString& cellText, QString& text)
{
    CBaseSect::ExpandTextCode(start, cellText, text);
}

void CGiunzioneSect::FillDetailGrid(CCoreGrid& grid)
{
    FillAccessoryGrid(grid);
}

int CGiunzioneSect::GetNeighbourKind(int)
{
    return 0;
}

void CGiunzioneSect::BuildPriceItems()
{
}

void CGiunzioneSect::UpdateSymbolName(bool initialise)
{
    if (initialise)
        CBaseSectGrid::UpdateSymbolName(initialise);
}

int CGiunzioneSect::DrawSection(QPainter* painter, int left, int top, int right, int bottom, bool draw)
{
    const SectionUnit& offer = Offer();
    const bool onBaseFrame = offer.Unit().m_nArrangement == kArrangementOnBaseFrame && !m_place.onTop;
    if (onBaseFrame)
        bottom += kBaseFrameDrop;
    m_symbol.openingDoor = false;

    const CBaseSect* next = offer.GetNextSection(m_nPosition, 1);
    const CBaseSect* previous = offer.GetPrevSection(m_nPosition, 1);
    // A double unit before the junction does not count as ordinary, so with no next section
    // nothing is drawn.
    const bool ordinaryBefore = previous && !IsBreakKind(previous) && !previous->m_place.doubleUnit;
    QString picture;
    if (next && !IsBreakKind(next)) {
        // For example, a rotary recuperator before and an ordinary section after give "Apre", or
        // "ApreP.emf" on a base frame.
        if (ordinaryBefore)
            picture = QStringLiteral("giunzione");
        else if (previous && previous->m_place.doubleUnit && next->OmitsJunctionAfterDoubleUnit())
            return 0;
        else
            picture = QStringLiteral("Apre");
    } else if (ordinaryBefore) {
        picture = QStringLiteral("Chiude");
    } else {
        return 0;
    }
    // the closing-door picture is the row's door: the base must not add its own after it
    m_symbol.closingDoor = picture != QStringLiteral("Chiude");
    // The suffix must follow the closing-door test: "ChiudeP" would no longer equal "Chiude", and
    // the flag would come out true.
    if (onBaseFrame)
        picture += QStringLiteral("P");
    m_symbol.fileName = picture + QStringLiteral(".emf");
    m_symbol.picture.Load(g_DrawingsPath + m_symbol.fileName);
    return CBaseSectGrid::DrawSection(painter, left, top, right, bottom, draw);
}
