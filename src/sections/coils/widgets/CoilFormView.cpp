#include "sections/coils/widgets/CoilFormView.h"

#include "app/CHintObj.h"
#include "app/DocumentHint.h"
#include "app/InterfaceText.h"
#include "controls/CDAOCombo.h"
#include "offer/CZEFDoc.h"
#include "offer/UnitRow.h"
#include "platform/coillib/CoilLibrary.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/WaitCursor.h"
#include "sections/base/SectionUnit.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CMultizonaSect.h"
#include "sections/coils/widgets/CoilFormFields.h"

#include <QLabel>

#include <optional>

namespace {

constexpr int kToleranceText = 47815;
constexpr int kGeometryText = 47000;
constexpr int kFinPitchText = 47010;
constexpr int kTubeText = 47020;
constexpr int kFinText = 47030;
constexpr int kFrameText = 47298;
// the item data 0 of the tolerance list stands for none: class 1
constexpr qint32 kFirstToleranceClass = 1;

} // namespace

CoilFormView::CoilFormView(CZEFDoc* document, CoilForm form, int selectionKindId, QWidget* parent)
    : CoilFormWidget(document, parent)
    , m_lists(form, InterfaceText)
    , m_rate(CoilLibrary::Rate)
    , m_geometry(new CDAOCombo)
    , m_finPitch(new CDAOCombo)
    , m_tube(new CDAOCombo)
    , m_fin(new CDAOCombo)
    , m_selectionKindId(selectionKindId)
    , m_combos{m_geometry, m_finPitch, m_tube, m_fin}
{
}

CoilFormView::~CoilFormView() = default;

CBatteriaSect* CoilFormView::Coil() const
{
    return dynamic_cast<CBatteriaSect*>(m_pSect);
}

void CoilFormView::ClearDesignation()
{
    qobject_cast<QLabel*>(Control(IDC_DESIGNATION))->clear();
}

void CoilFormView::ShowRows(const QString& text)
{
    qobject_cast<QLabel*>(Control(IDC_ROWS))->setText(text);
}

void CoilFormView::SetWaitCursor(bool on)
{
    if (on)
        m_waitCursor = std::make_unique<platform::WaitCursor>();
    else
        m_waitCursor.reset();
}

void CoilFormView::LayOutCoilLists(int frameCaptionId, QWidget& frame, int frameId)
{
    const struct
    {
        int captionId;
        int captionText;
        QWidget* list;
        int listId;
    } rows[] = {{IDC_TOLERANCE_CAPTION, kToleranceText, new CDAOCombo, IDC_TOLERANCE},
                {IDC_GEOMETRY_CAPTION, kGeometryText, m_geometry, IDC_GEOMETRY},
                {IDC_FIN_PITCH_CAPTION, kFinPitchText, m_finPitch, IDC_FIN_PITCH},
                {IDC_TUBE_CAPTION, kTubeText, m_tube, IDC_TUBE},
                {IDC_FIN_CAPTION, kFinText, m_fin, IDC_FIN},
                {frameCaptionId, kFrameText, &frame, frameId}};
    for (int r = 0; r < int(std::size(rows)); ++r) {
        Caption(rows[r].captionId, rows[r].captionText, {4, 1 + 13 * r + 2, 46, 8});
        PlaceAt(*rows[r].list, rows[r].listId, {52, 1 + 13 * r, 102, 12});
    }
}

void CoilFormView::ExchangeLists(bool save)
{
    const CoilListFields fields = CoilListFields::Of(*Coil());
    if (save) {
        TakeLists();
        m_lists.Store(fields);
    } else {
        m_lists.Show(fields);
        ShowLists();
    }
}

void CoilFormView::OnUpdate(DocumentView*, int hint, const UpdateHint* object)
{
    CBatteriaSect* coil = Coil();
    if (!coil)
        return;
    switch (hint) {
    case HintRecompute:
        OnRecompute();
        break;
    case HintTakeTreatmentAir:
        // a coil held by a multizone section goes with the multizone's place
        if (const auto* section = dynamic_cast<const CHintObj*>(object); section && section->m_nValue == TreatmentPlace(*coil) - 1)
            OnApplyDesignAir();
        break;
    case HintLanguageChanged:
        TranslateCaptions();
        m_combos.Translate(m_lists);
        // the results that put words and figures together ("NR 3 (4.6%)") in the new language
        if (coil->m_pUnit)
            ShowResults();
        break;
    case HintSectionsLoaded:
        ShowSectionValues();
        m_lists.FillCoilLists(coil->options.maker);
        m_lists.TakeStoredItems(CoilListFields::Of(*coil));
        ShowSectionValues();
        UpdateTitleLabel(0, false);
        break;
    // typed inputs are kept by a save or a recompute, not only by a calculation
    case HintWriteControls:
    case HintWriteGrids:
        UpdateData(true);
        break;
    default:
        break;
    }
}

void CoilFormView::OnPaneViewShown(int)
{
    ShowSectionValues();
}

void CoilFormView::OnCalculate()
{
    // a refused field has said why: nothing is rated from the last valid values
    if (!Coil() || !UpdateData(true))
        return;
    Rate();
    UpdateTitleLabel(0, false);
}

void CoilFormView::OnGeometryChanged()
{
    CBatteriaSect* coil = Coil();
    if (!coil)
        return;
    TakeLists();
    m_lists.FillCoilLists(coil->options.maker);
    ShowLists();
    ApplyFinRules();
}

void CoilFormView::ApplyFinRules()
{
    CBatteriaSect* coil = Coil();
    if (!coil)
        return;
    UpdateData(true);
    m_lists.ApplyFinRules(*coil, FinRulesMaker());
    ShowLists();
}

void CoilFormView::OnSelectionKindChanged()
{
    if (CBatteriaSect* coil = Coil()) {
        coil->options.selectionKind = List(m_selectionKindId).GetCurItemData();
        ShowGeometryControls();
    }
}

void CoilFormView::ShowStoredCoil()
{
    if (CBatteriaSect* coil = Coil()) {
        m_lists.geometry.select(m_lists.geometry.findData(coil->options.geometry));
        m_lists.FillCoilLists(coil->options.maker);
    }
    ShowGeometryControls();
    ShowSectionValues();
    // the remark the coil holds (its rating's, kept with the unit) shows as after the rating
    UpdateTitleLabel(0, false);
}

void CoilFormView::ShowGeometryControls()
{
    const CBatteriaSect* coil = Coil();
    const bool show = !coil || coil->options.selectionKind == 0;
    for (int id : {IDC_GEOMETRY, IDC_FIN_PITCH, IDC_TUBE, IDC_FIN, IDC_GEOMETRY_CAPTION, IDC_FIN_PITCH_CAPTION,
                   IDC_TUBE_CAPTION, IDC_FIN_CAPTION})
        Control(id)->setVisible(show);
}

void CoilFormView::OnToleranceChanged()
{
    CDAOCombo& tolerance = List(IDC_TOLERANCE);
    if (tolerance.GetCurItemData() <= 0)
        tolerance.SelectItemData(kFirstToleranceClass);
    OnCalculate();
}

void CoilFormView::OnDutyKindChanged()
{
    CBatteriaSect* coil = Coil();
    // the list holds the kinds from 1 on
    const auto kind = qint16(Combo(IDC_DUTY_KIND).currentIndex() + 1);
    if (!coil || kind < 1 || kind == coil->inputs.dutyKind)
        return;
    coil->inputs.dutyValue = coil->RatedDutyValue(kind);
    coil->inputs.dutyKind = kind;
    CoilFormFields::ExchangeRangedField(*qobject_cast<QLineEdit*>(Control(IDC_DESIGN_VALUE)), coil->inputs.dutyValue,
                                        false, coil->DutyField());
}

int CoilFormView::TreatmentPlace(const CBatteriaSect& coil)
{
    const CMultizonaSect* holder = coil.m_pUnit ? CMultizonaSect::HolderOf(*coil.m_pUnit, coil) : nullptr;
    return holder ? holder->GetPosition() : coil.GetPosition();
}

void CoilFormView::OnApplyDesignAir()
{
    CBatteriaSect* coil = Coil();
    const SectionUnit* offer = coil ? coil->m_pUnit : nullptr;
    // the size selection gives the unit its model and its design air
    if (!offer || offer->Unit().m_nIdModel == -1 || !UpdateData(true))
        return;
    // a multizone's coil takes the air and the target of the multizone's place
    std::optional<CMultizonaSect::CoilsAtPlace> atPlace;
    if (CMultizonaSect* holder = CMultizonaSect::HolderOf(*offer, *coil))
        atPlace.emplace(*holder);
    if (!coil->TakeTreatmentAir()) {
        platform::showMessage(InterfaceText(CBatteriaSect::kInletAirOutOfRangeText));
        ShowSectionValues();
        return;
    }
    ShowSectionValues();
    if (coil->IsComplete())
        OnCalculate();
}

void CoilFormView::OnMakerChanged()
{
    if (!Coil() || !UpdateData(true))
        return;
    m_lists.OnMakerChanged(List(IDC_MAKER).GetCurItemData());
    ShowLists();
    OnCalculate();
}
