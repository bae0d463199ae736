#include "sections/coils/widgets/CBatteriaElettricaView.h"

#include "app/InputField.h"
#include "app/InterfaceText.h"
#include "offer/OfferSession.h"
#include "offer/OfferUnitList.h"
#include "platform/uikit/DialogUnits.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/widgets/FormTexts.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/widgets/CoilFormFields.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace {

// the hidden stages field, named in its refusal
constexpr int kStagesFieldText = 993643;

} // namespace

CBatteriaElettricaView::CBatteriaElettricaView(CZEFDoc* document, QWidget* parent) : CoilFormWidget(document, parent)
{
    LayOutDialog142();
    OnClicked(IDC_CALCULATE, &CBatteriaElettricaView::OnCalcola);
    // what the form writes into the fields is no edit: only what the user types
    for (int id : {IDC_POWER, IDC_STAGES})
        connect(qobject_cast<QLineEdit*>(Control(id)), &QLineEdit::textEdited, this,
                &CBatteriaElettricaView::OnInputChanged);
}

// The power row in its etched frame, the calculate button below it.
void CBatteriaElettricaView::LayOutDialog142()
{
    setMinimumSize(Units().toPixels(0, 0, 180, 50).size());
    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    PlaceAt(*frame, 0, {6, 4, 160, 22});
    Caption(IDC_POWER_CAPTION, kPowerText, {12, 11, 62, 8});
    NumberEdit(IDC_POWER, {78, 9, 50, 12}, true);
    Label(0, QStringLiteral("kW"), {132, 11, 20, 8});
    NumberEdit(IDC_STAGES, {78, 9, 50, 12}, false, false);
    auto* calculate = new QPushButton(InterfaceText(kCalculateText));
    KeepTextNumber(*calculate, kCalculateText);
    PlaceAt(*calculate, IDC_CALCULATE, {6, 31, 62, 14});
    calculate->setEnabled(false);
}

CBatteriaElettricaSect* CBatteriaElettricaView::Heater() const
{
    return dynamic_cast<CBatteriaElettricaSect*>(m_pSect);
}

void CBatteriaElettricaView::OnInitialUpdate()
{
    UpdateData(false);
}

bool CBatteriaElettricaView::UpdateData(bool save)
{
    CBatteriaElettricaSect* heater = Heater();
    if (!heater)
        return true;
    const auto field = [this](int id) { return qobject_cast<QLineEdit*>(Control(id)); };
    // a power nobody typed is not yet given: leaving the form keeps it, Calcola refuses it
    return CoilFormFields::ExchangeRangedField(*field(IDC_POWER), heater->heater.powerKw, save, heater->PowerField())
           && CoilFormFields::ExchangeField(*field(IDC_STAGES), heater->heater.stages, save, {kStagesFieldText, kAnyNumberRange});
}

void CBatteriaElettricaView::OnUpdate(DocumentView*, int hint, const UpdateHint*)
{
    CBatteriaElettricaSect* heater = Heater();
    if (!heater)
        return;
    const SectionUnit* offer = heater->m_pUnit;
    switch (hint) {
    case HintRecompute:
        if (offer && offer->Session().m_bProductionMode)
            break;
        // opening a unit calculated the heater in the model: the form shows it
        if (offer && offer->Session().m_bLoading)
            UpdateData(false);
        Control(IDC_CALCULATE)->setEnabled(true);
        break;
    case HintSectionsLoaded:
        UpdateData(false);
        break;
    case HintLanguageChanged:
        TranslateCaptions();
        break;
    case HintWriteGrids:
        UpdateData(true);
        break;
    default:
        break;
    }
}

void CBatteriaElettricaView::OnCalcola()
{
    CBatteriaElettricaSect* heater = Heater();
    // a refused field has said why: the heater stays as it was
    if (!heater || !UpdateData(true) || !AcceptInput(heater->PowerField(), heater->heater.powerKw))
        return;
    heater->heaterResult.calculated = true;
    heater->UpdateAirStates();
    TellPriceChanged();
}

void CBatteriaElettricaView::OnInputChanged()
{
    CBatteriaElettricaSect* heater = Heater();
    if (!heater || !heater->heaterResult.calculated)
        return;
    // the heater waits for "Calcola", and the unit's price with it: the drawing, the bar and the
    // commands say so at once, also when the typed power is refused later
    heater->heaterResult.calculated = false;
    if (SectionUnit* offer = heater->m_pUnit)
        offer->ResetPriceTotal();
    NotifySectionChanged();
}
