/*
 * Drives the humidifier form: the accessory grid for nozzle and pack sections, and a block of duty
 * fields that works for a nozzle section alone. Typed inlet air and efficiency go through
 * UpdateData(true) into the section, its Calculate finds the outlet, and UpdateData(false) writes
 * the result to the read-only fields before the unit's views are told. Nozzles() is the gate to
 * the duty code and returns null for other section types. View hints enter at OnUpdate and grid
 * choices at OnGridValueChanged, where one choice can force another.
 */
#include "sections/humidifiers/widgets/CUmidificatoriView.h"

#include "app/CHintObj.h"
#include "app/DocumentHint.h"
#include "app/InterfaceText.h"
#include "app/widgets/NumberField.h"
#include "controls/CEditHNum.h"
#include "offer/CZEFDoc.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/DialogUnits.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/widgets/FormControls.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifUgelli.h"
#include "sections/base/widgets/FormTexts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

namespace {
// the nozzle type that works only with the pump
constexpr int kPumpNozzle = 546;
// A row value that, chosen while the nozzle type is kPumpNozzle, makes OnGridValueChanged put the
// pump back.
constexpr int kNozzleChoice = 192;
// face velocities below this take the pack size of low velocities
constexpr double kLowFaceVelocity = 2.4;
constexpr int kHighVelocitySize = 556;

constexpr int kInletText = 80470;
constexpr int kOutletText = 80480;
constexpr int kEfficiencyText = 975151;
constexpr int kCalculateText = 10450;
// the efficiency is reckoned from air above -10 °C
constexpr int kInletTooColdText = 908605;
constexpr int kNoInletAirText = 993342;

using U = CUmidificatoriView;
// OnInitialUpdate shows or hides these together. An id listed here needs a control made in
// LayOutDutyBlock, because Control(id) is dereferenced unchecked; a control left out of the list
// would stay visible for a pack.
constexpr std::initializer_list<int> kDutyBlock = {
    U::IDC_INLET_CAPTION, U::IDC_OUTLET_CAPTION,   U::IDC_HUMIDIFIER_CALCULATE, U::IDC_TEMP_IN,
    U::IDC_HUMIDITY_IN,   U::IDC_EFFICIENCY_IN,    U::IDC_TEMP_OUT,             U::IDC_HUMIDITY_OUT,
    U::IDC_EFFICIENCY_IN_CAPTION, U::IDC_TEMP_IN_UNIT, U::IDC_HUMIDITY_IN_UNIT,
    U::IDC_TEMP_OUT_UNIT, U::IDC_HUMIDITY_OUT_UNIT};

} // namespace

CUmidificatoriView::CUmidificatoriView(CZEFDoc* document, QWidget* parent) : CBaseGrid(document, kDialogId, parent)
{
    // Has to come before the connect below, which looks up the button this call creates.
    LayOutDutyBlock();
    // The handler is wrapped because an exception must not escape from a slot into Qt's event
    // loop.
    connect(qobject_cast<QAbstractButton*>(Control(IDC_HUMIDIFIER_CALCULATE)), &QAbstractButton::clicked, this,
            [this] { platform::reportExceptions([this] { OnHumidifierCalculate(); }); });
}

// Below the title, where a filter shows its data typed by hand; positions in dialog units.
void CUmidificatoriView::LayOutDutyBlock()
{
    const platform::DialogUnits units(font());
    const auto place = [&](QWidget& control, int id, QRect rect) { PlaceControl(*this, units, control, id, rect, true); };
    const auto label = [&](int id, const QString& caption, QRect rect) { place(*new QLabel(caption), id, rect); };
    const auto edit = [&](int id, QRect rect, bool readOnly) {
        auto* control = new CEditHNum;
        control->m_bAllowDecimal = true;
        control->setAlignment(Qt::AlignCenter);
        control->setReadOnly(readOnly);
        place(*control, id, rect);
    };
    place(MakeTextControl<QLabel>(kInletText), IDC_INLET_CAPTION, {290, 150, 105, 8});
    place(MakeTextControl<QLabel>(kOutletText), IDC_OUTLET_CAPTION, {405, 150, 105, 8});
    // Rectangles are left, top, width, height. A unit label starts 3 units after its field and 2
    // lower: the field ends at 290 + 45 = 335, so the label stands at 338, 163.
    edit(IDC_TEMP_IN, {290, 161, 45, 12}, false);
    label(IDC_TEMP_IN_UNIT, QStringLiteral("°C"), {338, 163, 14, 8});
    edit(IDC_HUMIDITY_IN, {290, 176, 45, 12}, false);
    label(IDC_HUMIDITY_IN_UNIT, QStringLiteral("%"), {338, 178, 14, 8});
    edit(IDC_TEMP_OUT, {405, 161, 45, 12}, true);
    label(IDC_TEMP_OUT_UNIT, QStringLiteral("°C"), {453, 163, 14, 8});
    edit(IDC_HUMIDITY_OUT, {405, 176, 45, 12}, true);
    label(IDC_HUMIDITY_OUT_UNIT, QStringLiteral("%"), {453, 178, 14, 8});
    place(MakeTextControl<QLabel>(kEfficiencyText), IDC_EFFICIENCY_IN_CAPTION, {290, 196, 150, 8});
    edit(IDC_EFFICIENCY_IN, {442, 194, 45, 12}, false);
    place(MakeTextControl<QPushButton>(kCalculateText), IDC_HUMIDIFIER_CALCULATE, {452, 215, 60, 14});
}

CUmidificatore* CUmidificatoriView::Nozzles() const
{
    // The type code is tested before the cast, so a section of another type gives null even if its
    // class derives from CUmidificatore.
    return m_pSect && m_pSect->GetTypeCode() == SectionType::NozzleHumidifier ? dynamic_cast<CUmidificatore*>(m_pSect)
                                                                                : nullptr;
}

void CUmidificatoriView::OnInitialUpdate()
{
    for (int id : kDutyBlock)
        Control(id)->setVisible(Nozzles() != nullptr);
    CBaseGrid::OnInitialUpdate();
}

bool CUmidificatoriView::UpdateData(bool save)
{
    // A refused grid value does not stop the duty exchange; both outcomes are joined in the
    // result.
    const bool gridTaken = CBaseGrid::UpdateData(save);
    CUmidificatore* nozzles = Nozzles();
    if (!nozzles)
        return gridTaken;
    using Field = CUmidificatore::Field;
    const auto input = [&](int id, Field field) {
        return ExchangeInput(*qobject_cast<QLineEdit*>(Control(id)), *nozzles, field, save);
    };
    // one message at a time: the first refused value stops the exchange
    const bool taken = input(IDC_TEMP_IN, Field::InletTemperature) && input(IDC_HUMIDITY_IN, Field::InletHumidity)
                       && input(IDC_EFFICIENCY_IN, Field::Efficiency);
    // The outlet goes from the section to the form and is not read back on a save, since it is a
    // result and its fields are read-only.
    if (!save) {
        ExchangeNumber(*qobject_cast<QLineEdit*>(Control(IDC_TEMP_OUT)), nozzles->duty.outlet.tempC, false);
        ExchangeNumber(*qobject_cast<QLineEdit*>(Control(IDC_HUMIDITY_OUT)), nozzles->duty.outlet.relHumidityPct, false);
    }
    return gridTaken && taken;
}

void CUmidificatoriView::OnHumidifierCalculate()
{
    CUmidificatore* nozzles = Nozzles();
    // a refused field has said why: nothing is calculated from the last valid values
    if (!nozzles || !UpdateData(true))
        return;
    // nothing to start from: say so rather than leave the section uncalculated without a word
    if (!nozzles->duty.HasInlet()) {
        platform::showMessage(InterfaceText(kNoInletAirText));
        return;
    }
    // The section may stand without a unit, so the price reset and the view update are both
    // conditional.
    SectionUnit* offer = nozzles->m_pUnit;
    if (offer)
        offer->ResetPriceTotal();
    // A failed calculation is reported but does not end the method: the fields are still refreshed
    // and the views still told.
    if (!nozzles->Calculate())
        platform::showMessage(InterfaceText(kInletTooColdText));
    UpdateData(false);
    // The first argument says whether the section lies before the split: position 3 with split
    // index 4 gives true, position 4 gives false.
    if (offer)
        offer->UpdateViews(nozzles->GetPosition() < offer->GetSplitIndex(), nozzles->m_place.onTop);
    NotifySectionChanged();
}

void CUmidificatoriView::TakeTreatmentAir()
{
    CUmidificatore* nozzles = Nozzles();
    if (!nozzles || !nozzles->TakeUpstreamAir())
        return;
    // The new inlet must reach the fields first. OnHumidifierCalculate starts by reading them into
    // the section, and would otherwise overwrite the air just taken with the old typed values.
    UpdateData(false);
    OnHumidifierCalculate();
}

void CUmidificatoriView::OnUpdate(DocumentView* sender, int hint, const UpdateHint* object)
{
    CBaseGrid::OnUpdate(sender, hint, object);
    if (hint == HintTakeTreatmentAir) {
        // The hint carries the position of the section directly before the nozzles: a value of 4
        // is meant for the section at position 5, and others ignore it.
        if (const auto* place = dynamic_cast<const CHintObj*>(object); place && m_pSect && place->m_nValue == m_pSect->GetPosition() - 1)
            TakeTreatmentAir();
        return;
    }
    if (CUmidificatore* nozzles = Nozzles()) {
        if (hint == HintWriteControls) {
            // the typed duty too, not only the grid rows: a save before "Calculate" keeps it
            UpdateData(true);
        } else if (hint == HintSectionsLoaded) {
            // the outlet is not stored: the sections after the nozzles need it again
            nozzles->ComputeHumidifier(false);
            UpdateData(false);
        }
    }
    if (!m_pSect || hint != HintRecompute || !m_pSect->m_pUnit)
        return;
    // A velocity of 2.3 selects the low-velocity size; exactly 2.4 already selects
    // kHighVelocitySize.
    const bool slow = m_pSect->m_pUnit->GetFaceVelocity(m_pSect->GetPosition()) < kLowFaceVelocity;
    Grid().SetAccessoryValue(CUmidifPacco::kSizeKind, slow ? CUmidifPacco::kLowVelocitySize : kHighVelocitySize);
}

void CUmidificatoriView::OnGridValueChanged(int row, int)
{
    if (!m_pSect)
        return;
    CBaseSect& section = *m_pSect;
    const int value = Grid().RowValue(row);
    const int kind = Grid().RowKind(row);
    SectionUnit* offer = section.m_pUnit;
    if (offer)
        offer->ResetPriceTotal();
    bool tellViews = false;
    if (section.GetTypeCode() == SectionType::NozzleHumidifier) {
        // The pump is forced from two sides: when the pump nozzle is chosen, and when
        // kNozzleChoice is picked while that nozzle is already set.
        if (value == kPumpNozzle
            || (value == kNozzleChoice && section.GetAccessoryValue(CUmidifUgelli::kNozzleTypeKind) == kPumpNozzle))
            Grid().SetAccessoryValue(CUmidifUgelli::kPumpKind, CUmidifUgelli::kWithPump);
        // Other views are told just for the kinds named here; the closing section notice goes out
        // for any row.
        tellViews = kind == CUmidifUgelli::kSizeKind || kind == CUmidifUgelli::kMaterialKind;
    } else if (section.GetTypeCode() == SectionType::PackHumidifier) {
        tellViews = kind == CUmidifPacco::kThicknessKind || kind == CUmidifPacco::kSizeKind
                    || kind == CUmidifPacco::kMaterialKind;
    }
    if (tellViews && offer)
        offer->UpdateViews(section.GetPosition() < offer->GetSplitIndex(), section.m_place.onTop);
    NotifySectionChanged();
}
