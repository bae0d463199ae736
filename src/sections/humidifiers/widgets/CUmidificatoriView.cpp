#include "sections/humidifiers/widgets/CUmidificatoriView.h"

#include "offer/CZEFDoc.h"
#include "platform/values/NumberHelpers.h"
#include "offer/COffer.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifUgelli.h"
#include "sections/base/SectionChangedNotifier.h"

namespace {
// the nozzle type that works only with the pump
constexpr int kPumpNozzle = 546;
constexpr int kNozzleChoice = 192;
// face velocities below this take the pack size of low velocities
constexpr double kLowFaceVelocity = 2.4;
constexpr int kHighVelocitySize = 556;

} // namespace

CUmidificatoriView::CUmidificatoriView(CZEFDoc* document, QWidget* parent) : CBaseGrid(document, kDialogId, parent) {}

void CUmidificatoriView::OnUpdate(DocumentView* sender, int hint, const UpdateHint* object)
{
    CBaseGrid::OnUpdate(sender, hint, object);
    if (!m_pSect || hint != HintRecompute || !m_pSect->m_pOffer)
        return;
    const bool slow = m_pSect->m_pOffer->GetFaceVelocity(m_pSect->GetPosition()) < kLowFaceVelocity;
    Grid().SetAccessoryValue(CUmidifPacco::kSizeKind, slow ? CUmidifPacco::kLowVelocitySize : kHighVelocitySize);
}

void CUmidificatoriView::OnGridValueChanged(int row, int)
{
    if (!m_pSect)
        return;
    CBaseSect& section = *m_pSect;
    const int value = StringToInt(Grid().Grid().GetValueRowCol(row, CSectionGrid::ValueColumn));
    const int kind = StringToInt(Grid().Grid().GetValueRowCol(row, CSectionGrid::KindColumn));
    COffer* offer = section.m_pOffer;
    if (offer)
        offer->ResetPriceTotal();
    bool tellViews = false;
    if (section.GetTypeCode() == SectionType::NozzleHumidifier) {
        if (value == kPumpNozzle
            || (value == kNozzleChoice && section.GetAccessoryValue(CUmidifUgelli::kNozzleTypeKind) == kPumpNozzle))
            Grid().SetAccessoryValue(CUmidifUgelli::kPumpKind, CUmidifUgelli::kWithPump);
        tellViews = kind == CUmidifUgelli::kSizeKind || kind == CUmidifUgelli::kMaterialKind;
    } else if (section.GetTypeCode() == SectionType::PackHumidifier) {
        tellViews = kind == CUmidifPacco::kThicknessKind || kind == CUmidifPacco::kSizeKind
                    || kind == CUmidifPacco::kMaterialKind;
    }
    if (tellViews && offer)
        offer->UpdateViews(section.GetPosition() < offer->GetSplitIndex(), section.m_bOnTop);
    NotifySectionChanged();
}
