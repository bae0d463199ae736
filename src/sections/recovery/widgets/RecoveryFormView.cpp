/*
 * Lays out, fills and connects the controls that the plate and wheel forms share, and moves the
 * design air between the edits and the section. A concrete form calls BeginLayout first, then
 * PlaceShared, which also connects the signals, and SetUpControls once the section is set. User
 * actions arrive through those signals at virtual handlers of the concrete form. Results come back
 * through the warning line and, where other views are concerned, as hints sent through the
 * document.
 */
#include "sections/recovery/widgets/RecoveryFormView.h"

#include "app/CHintObj.h"
#include "app/InterfaceText.h"
#include "sections/base/widgets/FormTexts.h"
#include "app/widgets/NumberField.h"
#include "controls/CDAOCombo.h"
#include "controls/CEditHNum.h"
#include "controls/FormEnterKey.h"
#include "offer/CZEFDoc.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/DialogUnits.h"
#include "platform/values/ColorRef.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/widgets/FormControls.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/RecoveryCompanions.h"
#include "sections/recovery/RecoverySelectionRules.h"

#include <QFrame>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

// Indexed by preset: the position here is the position in the zone list, and ExchangeAir stores
// that position as the design zone. A change of order would give zones already stored another
// text.
constexpr int kZoneTexts[RecoverySelectionRules::kPresetCount] = {15699, 15700, 15701, 15702};
// an update from the size selection
constexpr int kSizeSelected = 2;

// the captions' background: a mid grey under white and yellow text
const quint32 kCaptionGrey = colorRefFromRgb(109, 109, 109);
const quint32 kYellow = colorRefFromRgb(255, 255, 0);
const quint32 kWhite = colorRefFromRgb(255, 255, 255);
const quint32 kDarkRed = colorRefFromRgb(128, 0, 0);
const quint32 kLightGrey = colorRefFromRgb(240, 240, 240);

} // namespace

RecoveryFormView::RecoveryFormView(CZEFDoc* document, QWidget* parent)
    : QWidget(parent), m_zone(new CDAOCombo), m_pDocument(document)
{
    if (m_pDocument)
        m_pDocument->AddView(this);
}

// The filter's pointer is cleared only while it still names this form, so another form that has
// registered since keeps its place.
RecoveryFormView::~RecoveryFormView()
{
    // the built-in filter's choices no longer reach a form that is gone
    if (CRecuperatoreSect* recovery = Recovery(); recovery && recovery->m_filter1->Section().m_pView == this)
        recovery->m_filter1->Section().m_pView = nullptr;
    // Undoes the constructor's AddView, so that the document holds no pointer to a destroyed form.
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

QWidget* RecoveryFormView::Control(int id) const
{
    return FormControl(*this, id);
}

QPushButton& RecoveryFormView::CalculateButton() const
{
    // The result of the lookup is dereferenced unchecked, so PlaceShared must have made the button
    // before the first call.
    return *qobject_cast<QPushButton*>(Control(IDC_CALCULATE));
}

CRecuperatoreSect* RecoveryFormView::Recovery() const
{
    return dynamic_cast<CRecuperatoreSect*>(m_pSect);
}

// --- Laying out ------------------------------------------------------------------------------------

const platform::DialogUnits& RecoveryFormView::BeginLayout(int widthDu, int heightDu)
{
    // The font comes before the units, which are built from it. The Place methods convert their
    // rectangles with m_units, so none of them may run before this method.
    setFont(QFont(QStringLiteral("Verdana"), 8));
    m_units = std::make_unique<platform::DialogUnits>(font());
    setMinimumSize(m_units->toPixels(0, 0, widthDu, heightDu).size());
    return *m_units;
}

CLabel& RecoveryFormView::PlaceLabel(int id, QRect rect)
{
    auto* label = new CLabel;
    PlaceControl(*this, *m_units, *label, id, rect, true);
    return *label;
}

CEditHNum& RecoveryFormView::PlaceNumber(int id, QRect rect, bool decimals)
{
    auto* edit = new CEditHNum;
    edit->m_bAllowDecimal = decimals;
    edit->setAlignment(Qt::AlignRight);
    PlaceControl(*this, *m_units, *edit, id, rect, true);
    return *edit;
}

void RecoveryFormView::PlaceUnit(const QString& unit, QRect rect)
{
    // The label gets no control id, so later code cannot reach it through Control.
    auto* label = new QLabel(unit, this);
    label->setGeometry(m_units->toPixels(rect.x(), rect.y(), rect.width(), rect.height()));
}

void RecoveryFormView::PlaceShared(const SharedPlaces& places)
{
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    PlaceControl(*this, *m_units, *frame, IDC_FRAME, places.frame, true);
    for (const auto& [id, rect] : {std::pair{IDC_AIR_CAPTION, places.airCaption},
                                   {IDC_OUTDOOR_CAPTION, places.outdoorCaption},
                                   {IDC_EXHAUST_CAPTION, places.exhaustCaption},
                                   {IDC_FLOW_CAPTION, places.flowCaption},
                                   {IDC_TEMP_CAPTION, places.tempCaption},
                                   {IDC_DROP_CAPTION, places.dropCaption}})
        PlaceLabel(id, rect);
    // in the order Tab walks them
    PlaceNumber(IDC_OUTDOOR_FLOW, places.outdoorFlow, true);
    PlaceNumber(IDC_OUTDOOR_TEMP, places.outdoorTemp, true);
    PlaceNumber(IDC_EXHAUST_FLOW, places.exhaustFlow, true);
    PlaceNumber(IDC_EXHAUST_TEMP, places.exhaustTemp, true);
    PlaceControl(*this, *m_units, *m_zone, IDC_ZONE, places.zone, true);
    auto* calculate = new QPushButton;
    // enabled once the unit is recomputed with its sections
    calculate->setEnabled(false);
    PlaceControl(*this, *m_units, *calculate, IDC_CALCULATE, places.calculate, true);
    PlaceControl(*this, *m_units, m_message, IDC_MESSAGE, places.message, true);
    m_message.setWordWrap(true);
    PlaceControl(*this, *m_units, m_grid, IDC_ACCESSORIES, places.accessories, true);
    PlaceControl(*this, *m_units, m_results, IDC_RESULTS, places.results, true);
    ConnectShared();
}

void RecoveryFormView::ConnectShared()
{
    connect(&CalculateButton(), &QPushButton::clicked, this, [this] {
        // The rollback resets the flag on return and on an exception alike. TellRefusal reads it,
        // so a refusal opens a message only while a click is being answered; a calculation started
        // another way, as by CalculateWithUnitFlows after a hint, writes the warning line alone.
        const QScopedValueRollback clicked(m_bCalculateClicked, true);
        platform::reportExceptions([this] { OnCalculate(); });
    });
    // only the user's choice: filling or selecting by the program is no choice
    connect(m_zone, &QComboBox::activated, this,
            [this](int index) { platform::reportExceptions([this, index] { OnZoneChosen(index); }); });
    connect(&m_grid, &CSectionGrid::gridValueChanged, this,
            [this](int row, int col) { platform::reportExceptions([this, row, col] { OnGridValueChanged(row, col); }); });
    connect(&m_results, &CGXGridWndRec::modelChosen, this,
            [this](int index) { platform::reportExceptions([this, index] { OnModelChosen(index); }); });
    QAction* enter = AddFormEnterKey(*this, [this] { focusNextChild(); });
    m_grid.SetAccelerators({enter});
    m_results.SetAccelerators({enter});
}

void RecoveryFormView::SetCaption(int id, int textNumber)
{
    // An id that the dialog lacks, or that belongs to something other than a label, is passed
    // over.
    if (auto* label = qobject_cast<QLabel*>(Control(id)))
        ShowTextNumber(*label, textNumber);
}

// Needs the section set and the shared controls placed, since it dereferences both. The two
// caption ids come from the caller because each dialog numbers its humidity and efficiency
// captions itself.
void RecoveryFormView::SetUpControls(int humidityCaptionId, int efficiencyCaptionId, int efficiencyText,
                                     int calculateText)
{
    m_grid.SetRowCount(m_pSect->GetAccessoryCount());
    m_grid.SetSection(m_pSect);
    m_grid.SetupGrid(kAccessoryValueWidth);
    SetCaption(IDC_AIR_CAPTION, 14580);
    SetCaption(IDC_OUTDOOR_CAPTION, 14500);
    SetCaption(IDC_EXHAUST_CAPTION, 14510);
    SetCaption(IDC_FLOW_CAPTION, 14590);
    SetCaption(IDC_TEMP_CAPTION, 14600);
    SetCaption(humidityCaptionId, 14610);
    SetCaption(IDC_DROP_CAPTION, 14620);
    SetCaption(efficiencyCaptionId, efficiencyText);
    ShowTextNumber(CalculateButton(), calculateText);
    QList<CDAOCombo::Item> items;
    for (int i = 0; i < RecoverySelectionRules::kPresetCount; ++i)
        items.append({kZoneTexts[i], "", i});
    m_zone->FillItems(items);
    KeepEntryTextNumbers(*m_zone, QList<int>(std::begin(kZoneTexts), std::end(kZoneTexts)));
    // From here the filter's section points at this form; the destructor takes the pointer back.
    Recovery()->m_filter1->Section().m_pView = this;
}

void RecoveryFormView::StyleCaptions(std::initializer_list<int> whiteCaptions)
{
    for (const int id : whiteCaptions) {
        if (auto* label = qobject_cast<CLabel*>(Control(id)))
            label->SetBkColor(kCaptionGrey).SetTextColor(kWhite);
    }
    if (auto* air = qobject_cast<CLabel*>(Control(IDC_AIR_CAPTION)))
        air->SetBkColor(kCaptionGrey).SetTextColor(kYellow).SetFontBold(true);
    m_message.SetBkColor(kLightGrey).SetTextColor(kDarkRed).SetFontBold(true);
}

// --- Exchange --------------------------------------------------------------------------------------

bool RecoveryFormView::ExchangeInput(int id, CRecuperatoreSect::Field field, bool save)
{
    auto* edit = qobject_cast<QLineEdit*>(Control(id));
    // A missing edit counts as taken, so it does not stop the exchange of the others. The leading
    // :: is needed because name lookup would otherwise stop at this member.
    return !edit || ::ExchangeInput(*edit, *Recovery(), field, save);
}

// The chain of && ends at the first refused input. If the exhaust flow is refused, the outdoor
// flow has already been exchanged, while the temperatures and humidities are not touched in that
// pass. The grid and the zone are handled after the chain whatever its outcome, so a false result
// does not mean that nothing was stored.
bool RecoveryFormView::ExchangeAir(bool save, int outdoorRhId, int exhaustRhId)
{
    using Field = CRecuperatoreSect::Field;
    CRecuperatoreSect& s = *Recovery();
    // one message at a time
    const bool taken = ExchangeInput(IDC_OUTDOOR_FLOW, Field::OutdoorFlow, save)
                       && ExchangeInput(IDC_EXHAUST_FLOW, Field::ExhaustFlow, save)
                       && ExchangeInput(IDC_OUTDOOR_TEMP, Field::OutdoorTemp, save)
                       && ExchangeInput(IDC_EXHAUST_TEMP, Field::ExhaustTemp, save)
                       && ExchangeInput(outdoorRhId, Field::OutdoorRH, save)
                       && ExchangeInput(exhaustRhId, Field::ExhaustRH, save);
    if (save) {
        m_grid.FormatAllRows();
        // With nothing chosen in the list, currentIndex is -1 and is stored as such; loading it
        // later leaves the list without a choice again.
        s.m_design.zone = qint16(m_zone->currentIndex());
    } else {
        m_grid.LoadAccessoryValues();
        m_zone->setCurrentIndex(s.m_design.zone);
    }
    return taken;
}

// --- Behaviour -------------------------------------------------------------------------------------


void RecoveryFormView::TellRefusal(const RecoveryMessage& reason)
{
    // The warning line is written in both cases. An empty reason clears it and opens no message,
    // even after a click.
    ShowWarning(reason);
    if (m_bCalculateClicked && !reason.IsEmpty())
        platform::showMessage(reason.Text());
}

void RecoveryFormView::ShowWarning(const RecoveryMessage& warning)
{
    // The message object is kept beside its text so that ShowMessageLineAgain can ask it for the
    // text anew in another interface language.
    m_shownMessage = warning;
    m_message.setText(warning.Text());
}

void RecoveryFormView::AddCompanions()
{
    // The hint goes out only when Add returns true, whereas FixCompanions sends it every time and
    // RemoveCompanions sends none itself.
    if (RecoveryCompanions::Add(*Recovery()))
        TellAllViews(HintLoadValues);
}

void RecoveryFormView::RemoveCompanions()
{
    RecoveryCompanions::Remove(*Recovery());
}

void RecoveryFormView::FixCompanions()
{
    RecoveryCompanions::Fix(*Recovery());
    TellAllViews(HintLoadValues);
}

void RecoveryFormView::FollowCompanionChoice(int value, int on, int off)
{
    // A value that is neither on nor off changes nothing: with on 1 and off 0, a value of 2 leaves
    // the companions as they are.
    if (value == on)
        AddCompanions();
    else if (value == off)
        RemoveCompanions();
}

void RecoveryFormView::TellAllViews(int hint)
{
    if (m_pDocument)
        m_pDocument->UpdateAllViews(nullptr, hint);
}

bool RecoveryFormView::IsSizeSelection(const UpdateHint* object)
{
    // A null object or a hint of another class fails the cast and gives false.
    const auto* size = dynamic_cast<const CHintObj*>(object);
    return size && size->m_nValue == kSizeSelected;
}

void RecoveryFormView::CalculateWithUnitFlows()
{
    // The edits must show the new flows before OnCalculate, which reads the controls into the
    // section first. Without the reload, an edit still showing 0 would be saved over a flow of
    // 5000 just taken from the unit.
    if (Recovery()->TakeUnitFlows())
        UpdateData(false);
    OnCalculate();
}
