/*
 * Moves values between a coil and its form's controls and runs the commands that rate the coil.
 * List choices travel in two steps, from the combo boxes to the list model and from there into the
 * coil, and return the same way. A command that may rate the coil keeps a copy of it, takes the
 * typed values and ends in the derived form's Rate; PutBackRefusedCoil restores the copy. Document
 * hints enter at OnUpdate, which shows, saves, translates or recomputes.
 */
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
#include "platform/values/LocaleNumbers.h"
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
// "Section %1 (%2):", before a message about the section
constexpr int kSectionNamedText = 994350;
// the air already at or past the outlet a cooling or a heating coil aims at
constexpr int kCooledAlreadyText = 994351;
constexpr int kHeatedAlreadyText = 994352;

} // namespace

// m_combos copies the four combo box pointers, so it must stay declared after them: members are
// initialised in the order of their declaration.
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

// Defined here because the header only declares platform::WaitCursor, and destroying the
// unique_ptr needs the full type.
CoilFormView::~CoilFormView() = default;

// Null while no section is set or the section is of another kind, so callers test the result.
CBatteriaSect* CoilFormView::Coil() const
{
    return dynamic_cast<CBatteriaSect*>(m_pSect);
}

// Must run before a typed input un-rates the coil. Once rows is 0 the test fails and the copy
// already kept stays, so a second keystroke does not replace it.
void CoilFormView::KeepRatedCoil()
{
    if (const CBatteriaSect* coil = Coil(); coil && coil->rating.rows > 0)
        m_ratedBeforeTyping.emplace(*coil);
}

QString CoilFormView::RatedNumberText(double value, int decimals) const
{
    const CBatteriaSect* coil = Coil();
    return coil && coil->rating.rows > 0 ? ShownNumberText(value, decimals) : QString();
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
    // Rows stand 13 dialog units apart. Row 2 has its list at 1 + 26 = 27 and its caption at 29:
    // the 2 units centre an 8-unit caption beside a 12-unit list.
    for (int r = 0; r < int(std::size(rows)); ++r) {
        Caption(rows[r].captionId, rows[r].captionText, {4, 1 + 13 * r + 2, 46, 8});
        PlaceAt(*rows[r].list, rows[r].listId, {52, 1 + 13 * r, 102, 12});
    }
}

// The form must hold a coil here, as the fields refer to its members.
void CoilFormView::ExchangeLists(bool save)
{
    const CoilListFields fields = CoilListFields::Of(*Coil());
    if (save) {
        // Store writes what the model has selected, so the combo boxes' choices have to reach the
        // model first.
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
    // The hint's value is one less than the place it means: a value of 2 reaches the coil at place
    // 3.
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
        // Shown twice on purpose: the lists are refilled for the coil's maker in between, and the
        // second showing brings the refilled lists and the stored items into the combo boxes.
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

// Keeps the coil as the outermost command of the form found it, until that command ends.
class CoilFormView::KeepForCommand
{
public:
    // Commands nest: OnApplyDesignAir keeps the coil and then calls OnCalculate, whose own guard
    // finds a copy and leaves it alone. A refusal in that rating therefore goes back to the coil
    // before the new air.
    KeepForCommand(CoilFormView& form, const CBatteriaSect& coil) : m_form(form), m_outermost(!form.m_beforeCommand)
    {
        // The copy from before the typing comes first, since the coil itself may already have lost
        // its rating.
        if (m_outermost)
            m_form.m_beforeCommand = m_form.m_ratedBeforeTyping ? *m_form.m_ratedBeforeTyping : KeptCoilState(coil);
    }
    ~KeepForCommand()
    {
        if (!m_outermost)
            return;
        // Both copies end with the command, so a later one cannot restore an outdated coil.
        m_form.m_beforeCommand.reset();
        m_form.m_ratedBeforeTyping.reset();
    }
    KeepForCommand(const KeepForCommand&) = delete;
    KeepForCommand& operator=(const KeepForCommand&) = delete;

private:
    CoilFormView& m_form;
    bool m_outermost;
};

void CoilFormView::OnCalculate()
{
    CBatteriaSect* coil = Coil();
    if (!coil)
        return;
    // Kept before UpdateData, which writes the typed values into the coil; a copy made after it
    // would already contain them.
    const KeepForCommand kept(*this, *coil);
    // a refused field has said why: nothing is rated from the last valid values
    if (!UpdateData(true))
        return;
    Rate();
    UpdateTitleLabel(0, false);
}

// Does nothing outside a command, as m_beforeCommand is filled only while a KeepForCommand lives.
void CoilFormView::PutBackRefusedCoil()
{
    CBatteriaSect* coil = Coil();
    if (!coil || !m_beforeCommand)
        return;
    m_beforeCommand->RestoreTo(*coil);
    ShowSectionValues();
    UpdateTitleLabel(0, false);
    // a coil the typing had un-rated is rated again: the unit's figures take it back
    if (SectionUnit* offer = coil->m_pUnit; offer && coil->rating.rows > 0)
        offer->UpdateViews(coil->GetPosition() < offer->GetSplitIndex(), coil->m_place.onTop);
}

void CoilFormView::OnGeometryChanged()
{
    CBatteriaSect* coil = Coil();
    if (!coil)
        return;
    // The chosen geometry must be in the model before the refill, because FillCoilLists is told
    // only the maker.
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
    // The rules are given the coil, so the form's values go in first. They work on the model,
    // which is why the combo boxes are shown again afterwards.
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
        // Selected before the refill for the same reason as in OnGeometryChanged: the other lists
        // depend on the geometry.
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
    // Kind 0 is the free selection; a form without a coil shows the controls too.
    const bool show = !coil || coil->options.selectionKind == 0;
    for (int id : {IDC_GEOMETRY, IDC_FIN_PITCH, IDC_TUBE, IDC_FIN, IDC_GEOMETRY_CAPTION, IDC_FIN_PITCH_CAPTION,
                   IDC_TUBE_CAPTION, IDC_FIN_CAPTION})
        Control(id)->setVisible(show);
}

void CoilFormView::OnToleranceChanged()
{
    CDAOCombo& tolerance = List(IDC_TOLERANCE);
    // A selection made by the program emits no activated signal, so this handler is not entered
    // again and the coil is rated once.
    if (tolerance.GetCurItemData() <= 0)
        tolerance.SelectItemData(kFirstToleranceClass);
    OnCalculate();
}

void CoilFormView::OnDutyKindChanged()
{
    CBatteriaSect* coil = Coil();
    // the list holds the kinds from 1 on
    const auto kind = qint16(Combo(IDC_DUTY_KIND).currentIndex() + 1);
    // With nothing selected the index -1 gives kind 0, which ends here. Choosing the present kind
    // again ends here too, so a typed duty value is not replaced.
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
    // atPlace stays empty for a coil that stands alone. When filled it lives to the end of the
    // function, so OnCalculate below still rates the coil at the multizone's place.
    CMultizonaSect* holder = CMultizonaSect::HolderOf(*offer, *coil);
    if (holder)
        atPlace.emplace(*holder);
    const platform::MessagePrefix named(
        InterfaceText(kSectionNamedText).arg(TreatmentPlace(*coil)).arg(holder ? holder->NameOf(*coil) : coil->m_strName) + u' ');
    // Made after the typed values went in and before the new air does. PutBackRefusedCoil thus
    // keeps the typing, unless a rated coil was kept before it: then that one returns.
    const KeepForCommand kept(*this, *coil);
    if (!coil->TakeTreatmentAir()) {
        platform::showMessage(InterfaceText(CBatteriaSect::kInletAirOutOfRangeText));
        ShowSectionValues();
        return;
    }
    if (TellsNothingLeftToDo(*coil))
        return PutBackRefusedCoil();
    ShowSectionValues();
    // An incomplete coil keeps the new air and waits unrated for its other inputs.
    if (coil->IsComplete())
        OnCalculate();
}

bool CoilFormView::TellsNothingLeftToDo(const CBatteriaSect& coil) const
{
    if (!coil.InletReachesOutletTarget())
        return false;
    const int text = coil.IsHeatingCoil() ? kHeatedAlreadyText : kCooledAlreadyText;
    platform::showMessage(InterfaceText(text).arg(ShownNumberText(coil.inputs.inletAirTempC, 1),
                                                  ShownNumberText(coil.inputs.dutyValue, 1)));
    return true;
}

void CoilFormView::OnMakerChanged()
{
    // A refused value ends the change here, before the model's lists go over to the new maker.
    if (!Coil() || !UpdateData(true))
        return;
    m_lists.OnMakerChanged(List(IDC_MAKER).GetCurItemData());
    // TakeLists copies bare positions, so the combo boxes must show the new maker's lists before
    // anything reads them back.
    ShowLists();
    OnCalculate();
}
