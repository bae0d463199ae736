/*
 * Adapts the filter section to a single roll. The unit's model number decides both whether the
 * section is complete and which article is priced, while the second stage is kept at zero cells.
 * Other price and text work is handed to CFiltri.
 */
#include "sections/other/CFiltriRotativi.h"

#include "app/InterfaceText.h"
#include "offer/UnitRow.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionUnit.h"

namespace {

constexpr int kViewsOption = 19;
constexpr int kSmallestRollModel = 6;
constexpr int kModelTooSmallText = 30060;
constexpr int kRollFilterText = 102830;

} // namespace

CFiltriRotativi::CFiltriRotativi()
    : CFiltri(SectionType::RollFilter)
{
    SetCellSelection(6, {0, 0, -1, -1}, 6);
    m_symbol.inspectionNeighbour = 1;
    m_arrangement.stages[1].cellCount = 0;
    m_kind.headerText = 100095;
    LoadSymbolPicture(QStringLiteral("rotativo.emf"));
}

void CFiltriRotativi::OnAccessoryChanged(int kind, int)
{
    if (m_pUnit)
        m_pUnit->ResetPriceTotal();
    // Cleared on every change, since a prepared-only filter would get a mean pressure drop of 0.
    m_choices.preparedOnly = false;
    if (kind == kViewsOption)
        UpdateUnitViews();
}

void CFiltriRotativi::GetExtraDescription(QStringList& texts)
{
    texts.append(PrintText(kRollFilterText));
}

bool CFiltriRotativi::IsComplete()
{
    if (!CBaseSectGrid::IsCompleteAsIs() || GetStatusFlag() != 0)
        return false;
    // Model 5 sets the error and model 6 clears an earlier one. The early return above leaves the
    // last error standing.
    SetCalcError(IsModelTooSmall() ? kModelTooSmallText : 0);
    if (m_pView)
        NotifySectionViewRefresh(*this, 0, false);
    return GetCalcError() == 0;
}

// Applies the same tests as IsComplete, but sets no error and refreshes no view.
bool CFiltriRotativi::IsCompleteAsIs() const
{
    return CBaseSectGrid::IsCompleteAsIs() && GetStatusFlag() == 0 && !IsModelTooSmall();
}

bool CFiltriRotativi::IsModelTooSmall() const
{
    return Offer().Unit().m_nIdModel < kSmallestRollModel;
}

void CFiltriRotativi::BuildPriceItems()
{
    // The stages must be filled before the base call below. Model 12 gives the code "ROT12".
    m_arrangement.stages[0].cellCount = 1;
    m_arrangement.stages[0].priceCode = QStringLiteral("ROT%1").arg(Offer().Unit().m_nIdModel);
    m_arrangement.stages[1].cellCount = 0;
    CFiltri::BuildPriceItems();
}

void CFiltriRotativi::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    if (CellCodeNumber(start, cellText) != 1) {
        CFiltri::GetTechnicalDescription(start, cellText, text);
        return;
    }
    text = PrintText(m_kind.headerText);
    // Rounding comes before formatting, so RoundToDecimals and not the format settles a half such
    // as 112.5.
    ReplaceFirst(QStringLiteral("(V5)"), text, QString::asprintf("%.0f", RoundToDecimals(GetPressureDrop(), 0)));
}

void CFiltriRotativi::FillDetailGrid(CCoreGrid&)
{
}
