/*
 * Shows and edits a filter section: the option rows of the grid, the filter data typed by hand and
 * a summary in the title label. Typing in one of the seven edits clears the section's calculated
 * flag and stores the input through UpdateData; Calculate sets the flag again. A chosen option
 * arrives in OnAccessoryChosen, which switches between catalogue and typed data and may have the
 * unit checked, while document hints arrive in OnUpdate. The summary is rebuilt from the section's
 * current state after these events. The Edit enumeration, m_edits and kEditIds share one order and
 * must change together.
 */
#include "sections/other/widgets/CFiltriView.h"

#include "app/InterfaceText.h"
#include "app/widgets/NumberField.h"
#include "controls/CEditHNum.h"
#include "offer/UnitRow.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "platform/uikit/DialogUnits.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/widgets/FormControls.h"
#include "sections/other/CFiltri.h"
#include "sections/base/widgets/FormTexts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kCatalogueCellModel = 2;
constexpr int kShortBagDepth = 525;

// The value of each model option that asks for the filter data typed by hand.
constexpr std::initializer_list<int> kManualValues = {751, 752, 753, 845, 866, 868};
// options whose choice decides between catalogue and typed filter data
constexpr std::initializer_list<int> kModelOptions = {
    CFiltri::CellModelOption,     CFiltri::BagModelOption, CFiltri::CellBagModelOption,
    CFiltri::AbsoluteModelOption, CFiltri::CellSizeOption, CFiltri::CarbonModelOption};
// options after which the unit is checked again
constexpr std::initializer_list<int> kRecheckOptions = {
    CFiltri::CellModelOption, CFiltri::BagModelOption,   CFiltri::CellBagModelOption, CFiltri::CellSizeOption,
    CFiltri::BagLengthOption, CFiltri::CarbonSizeOption, CFiltri::CarbonModelOption};

bool IsOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// These pairs of bag filter and bag length switch the length to the replacement length.
bool NeedsReplacementBagLength(int bagFilter, int bagLength)
{
    using namespace FilterCode;
    // F7 has no pair here: with 600 mm bags it keeps its option value, and SetFilterCriteria gives
    // it the 525 mm depth instead.
    return ((bagFilter == kBagClassF6 || bagFilter == kBagClassF5) && (bagLength == kBags635Mm || bagLength == kBags600Mm))
           || (bagFilter == kBagClassF9 && bagLength == kBags380Mm)
           || (bagFilter == kBagClassF8 && IsOneOf(bagLength, {kBags635Mm, kBags380Mm, kBags600Mm}));
}

constexpr int kPocketsText = 90507;
constexpr int kBagLengthText = 90508;
constexpr int kPriceText = 90503;
constexpr int kVariantText = 159990;
constexpr int kCalculateText = 10450;

using V = CFiltriView;
// the manual data block without the two price controls
constexpr std::initializer_list<int> kManualBlock = {
    V::IDC_CALCULATE,         V::IDC_PRESSURE_DROP_CAPTION, V::IDC_FINAL_PRESSURE_DROP_CAPTION,
    V::IDC_PRESSURE_DROP,     V::IDC_FINAL_PRESSURE_DROP,   V::IDC_EFFICIENCY_CAPTION,
    V::IDC_BAG_LENGTH_CAPTION, V::IDC_EFFICIENCY,           V::IDC_BAG_LENGTH,
    V::IDC_ENERGY_CLASS,      V::IDC_ENERGY_CLASS_CAPTION,  V::IDC_POCKETS_CAPTION,
    V::IDC_POCKETS};
// Kept apart from kManualBlock because ShowManualBlock also makes them depend on the profile
// level.
constexpr std::initializer_list<int> kPriceControls = {V::IDC_PRICE_CAPTION, V::IDC_PRICE};

// the seven edits of the view, in the order of m_edits
enum Edit { PressureDrop, FinalPressureDrop, Price, Efficiency, BagLength, EnergyClass, Pockets };
// Indexed by the Edit values: Price is 2, so the third id must be the price edit's.
constexpr std::array<int, 7> kEditIds = {V::IDC_PRESSURE_DROP, V::IDC_FINAL_PRESSURE_DROP, V::IDC_PRICE,
                                         V::IDC_EFFICIENCY,    V::IDC_BAG_LENGTH,          V::IDC_ENERGY_CLASS,
                                         V::IDC_POCKETS};
constexpr int kMaxTextLength = 255; // the stored filter texts

// A filter's numbers typed by hand, each in its edit.
struct FilterNumber
{
    Edit edit;
    CFiltri::Field field;
};
// The other three edits hold free text and go through Exchange; these four are parsed and checked
// against the section's input field before they are stored.
constexpr FilterNumber kFilterNumbers[] = {{PressureDrop, CFiltri::Field::PressureDrop},
                                           {FinalPressureDrop, CFiltri::Field::FinalPressureDrop},
                                           {Price, CFiltri::Field::Price},
                                           {BagLength, CFiltri::Field::BagLength}};

// The direction follows UpdateData: with save the edit's text goes to the value, otherwise the
// value fills the edit. The text is stored as typed, without a check.
void Exchange(CEditH& edit, QString& value, bool save)
{
    if (save)
        value = edit.text();
    else
        edit.setText(value);
}

} // namespace

CFiltriView::CFiltriView(CZEFDoc* document, QWidget* parent) : CBaseGrid(document, kDialogId, parent)
{
    // Must run before the connections below, because it creates the Calculate button that
    // Control(IDC_CALCULATE) looks up.
    LayOutFilterBlock();
    for (CEditH& edit : m_edits) {
        // textEdited is sent for the user's typing but not for setText, so filling the edits from
        // the section does not clear its calculated flag.
        connect(&edit, &QLineEdit::textEdited, this,
                [this, &edit] { platform::reportExceptions([&] { OnValueEditChanged(edit); }); });
    }
    // a filter's number that the filter refuses is marked while it is typed, and said when its
    // edit is left
    for (const FilterNumber& number : kFilterNumbers) {
        CEditH& edit = m_edits[std::size_t(number.edit)];
        // textChanged also follows setText, so the mark goes away as soon as code replaces a
        // refused text with an accepted one. Without a filter section the edit stays unmarked.
        connect(&edit, &QLineEdit::textChanged, this, [this, &edit, number] {
            const auto* filter = dynamic_cast<CFiltri*>(m_pSect);
            edit.SetMarked(filter && !TypedFieldValue(edit, filter->InputFieldOf(number.field)));
        });
        // Sent on Enter or when the edit loses the focus. The refresh after an accepted number
        // calls the base class's UpdateData directly, so this class's version does not rewrite the
        // seven edits; when the exchange fails, neither the grid nor the summary is refreshed.
        connect(&edit, &QLineEdit::editingFinished, this, [this, number] {
            platform::reportExceptions([&] {
                auto* filter = dynamic_cast<CFiltri*>(m_pSect);
                if (!filter)
                    return;
                if (!ExchangeInput(m_edits[std::size_t(number.edit)], *filter, number.field, true))
                    return;
                // the typed bag length decides the section's length
                CBaseGrid::UpdateData(false);
                UpdateFilterSummary();
            });
        });
    }
    connect(qobject_cast<QAbstractButton*>(Control(IDC_CALCULATE)), &QAbstractButton::clicked, this,
            [this] { platform::reportExceptions([this] { OnCalculate(); }); });
}

// The variant line under the header and the block of typed data under the title, hidden until
// the filter asks for them; positions in dialog units.
void CFiltriView::LayOutFilterBlock()
{
    const platform::DialogUnits units(font());
    const auto place = [&](QWidget& control, int id, QRect rect, bool visible) {
        PlaceControl(*this, units, control, id, rect, visible);
    };
    auto* variant = new CEditH;
    variant->setReadOnly(true);
    variant->KeepArrowCursor();
    variant->setAlignment(Qt::AlignCenter);
    place(*variant, IDC_VARIANT, {290, 23, 222, 12}, false);

    // one caption and edit a line
    struct Line
    {
        int captionId;
        int captionText;
        int edit;
    };
    const Line lines[] = {{IDC_PRESSURE_DROP_CAPTION, 90501, PressureDrop},
                          {IDC_FINAL_PRESSURE_DROP_CAPTION, 90502, FinalPressureDrop},
                          {IDC_PRICE_CAPTION, kPriceText, Price},
                          {IDC_EFFICIENCY_CAPTION, 90504, Efficiency},
                          {IDC_BAG_LENGTH_CAPTION, 90505, BagLength},
                          {IDC_ENERGY_CLASS_CAPTION, 90506, EnergyClass},
                          {IDC_POCKETS_CAPTION, kPocketsText, Pockets}};
    // Lines are 14 units apart and the captions sit 2 lower than their edits. The seventh edit
    // starts at 147 + 6 * 14 = 231 and ends at 243, just above the button at 245, so another line
    // would need the button moved.
    int y = 147;
    for (const Line& line : lines) {
        place(MakeTextControl<QLabel>(line.captionText), line.captionId, {290, y + 2, 150, 8}, false);
        CEditH& edit = m_edits[std::size_t(line.edit)];
        edit.setAlignment(Qt::AlignCenter);
        place(edit, kEditIds[std::size_t(line.edit)], {442, y, 70, 12}, false);
        y += 14;
    }
    // both decimal marks are typed: "50,5" Pa is refused, never read as 505
    for (const FilterNumber& number : kFilterNumbers)
        KeepNumberCharacters(m_edits[std::size_t(number.edit)]);
    for (int text : {Efficiency, EnergyClass, Pockets})
        m_edits[std::size_t(text)].setMaxLength(kMaxTextLength);
    place(MakeTextControl<QPushButton>(kCalculateText), IDC_CALCULATE, {452, 245, 60, 14}, false);
}

// The absolute filter counts here, unlike for the offer's filter test.
CFiltri* CFiltriView::Filter() const
{
    // Null results from a missing section, from a type code outside the range or from an object of
    // another class. The range test relies on the filter type codes being consecutive, with the
    // carbon filter first and the roll filter last.
    const int type = m_pSect ? m_pSect->GetTypeCode() : 0;
    return type >= CFiltri::CarbonFilter && type <= CFiltri::RollFilter ? dynamic_cast<CFiltri*>(m_pSect) : nullptr;
}

void CFiltriView::OnInitialUpdate()
{
    CBaseGrid::OnInitialUpdate();
    SetFilterCriteria();
    UpdateFilterSummary();
}

// The filter size value (the filter depth the selection asks for) and the second value are VAL3
// and VAL4 of the option that gives the filter's size; a bag filter of the short classes takes
// 525 mm bags.
void CFiltriView::SetFilterCriteria()
{
    CFiltri* filter = Filter();
    // An absolute filter leaves before the reset below, so its depth and subrange stay as they
    // are.
    if (!filter || filter->GetTypeCode() == CFiltri::AbsoluteFilter)
        return;
    // Reset first, so that a kind without a case below, such as the roll filter, ends with 0,
    // which asks for any depth. The subrange is not reset; it changes only when takeRecord runs.
    filter->m_choices.depthMm = 0;
    // Here kind is an option id, and the record is looked up by the value chosen for that option,
    // not by the id itself.
    const auto takeRecord = [filter](int kind) {
        const CValAccessorioInfo record = filter->m_accessories.values.value(filter->GetAccessoryValue(kind));
        filter->m_choices.depthMm = TruncateToInt32(record.val3);
        filter->m_choices.subrange = TruncateToInt32(record.val4);
    };
    switch (filter->GetTypeCode()) {
    case CFiltri::CellFilter:
        // With another cell model the size record is not read and the depth stays 0.
        if (filter->GetAccessoryValue(CFiltri::CellModelOption) == kCatalogueCellModel)
            takeRecord(CFiltri::CellSizeOption);
        break;
    case CFiltri::BagFilter: {
        // Taken before the class test, because the short-bag rule below replaces only the depth:
        // F7 with 600 mm bags asks for a depth of 525 but keeps the subrange of the 600 mm record.
        takeRecord(CFiltri::BagLengthOption);
        const int bagFilter = filter->GetAccessoryValue(CFiltri::BagModelOption);
        const int bagLength = filter->GetAccessoryValue(CFiltri::BagLengthOption);
        using namespace FilterCode;
        if ((bagFilter == kBagClassF7 && (bagLength == kReplacementBagLength || bagLength == kBags600Mm))
            || (bagFilter == kBagClassF8 && bagLength == kReplacementBagLength))
            filter->m_choices.depthMm = kShortBagDepth;
        break;
    }
    case CFiltri::CarbonFilter:
        takeRecord(CFiltri::CarbonSizeOption);
        break;
    default:
        break;
    }
}

// The typed data go before the grid's rows, which may tell the section of a choice.
bool CFiltriView::UpdateData(bool save)
{
    if (auto* filter = dynamic_cast<CFiltri*>(m_pSect)) {
        // while the user types, a number the filter would refuse is left as it is, without a word
        for (const FilterNumber& number : kFilterNumbers) {
            CEditH& edit = m_edits[std::size_t(number.edit)];
            const InputField field = filter->InputFieldOf(number.field);
            // When saving, a number is stored only if it parses for its field and KeepsDropOrder
            // accepts it next to the other values. Otherwise the section keeps its previous number
            // while the edit keeps the typed text, so half-typed input is not overwritten.
            if (!save)
                edit.setText(InputNumberText(filter->Input(number.field), field));
            else if (const std::optional<double> typed = TypedFieldValue(edit, field);
                     typed && filter->KeepsDropOrder(number.field, *typed))
                TakeTypedInput(edit, *filter, number.field);
        }
        Exchange(m_edits[Efficiency], filter->m_typed.description, save);
        Exchange(m_edits[EnergyClass], filter->m_typed.energyClass, save);
        Exchange(m_edits[Pockets], filter->m_typed.pockets, save);
    }
    return CBaseGrid::UpdateData(save);
}

void CFiltriView::OnUpdate(DocumentView* sender, int hint, const UpdateHint* object)
{
    CBaseGrid::OnUpdate(sender, hint, object);
    if (!m_pSect)
        return;
    switch (hint) {
    case HintRecompute:
        if (CFiltri* filter = Filter()) {
            ShowVariantLine();
            // the unit's model or size may have changed: the summary reads the cells of the unit
            // as it is now, which only a new arrangement gives; a unit without its size yet has no
            // face to arrange on, and a failed arrangement would stay as the filter's error
            const SectionUnit* unit = filter->m_pUnit;
            // The catalogue must also have been loaded for the unit's present model. After a
            // change of model the arrangement is therefore left alone until the matching rows are
            // there, instead of being worked out from the cells of another model.
            if (unit && unit->Unit().m_nIdModel != -1 && unit->Unit().m_dHeight > 0.0 && unit->Unit().m_dWidth > 0.0 && filter->m_state.loaded
                && filter->m_catalogue.idModelLoaded == unit->Unit().m_nIdModel)
                filter->CanChangeTo(true);
        }
        UpdateFilterSummary();
        break;
    case HintLanguageChanged:
        // isVisibleTo asks whether the line itself is hidden, whatever the state of the form.
        // Plain isVisible would be false on a form that is not on screen, and the line would keep
        // its text in the old language.
        if (Control(IDC_VARIANT)->isVisibleTo(this))
            ShowVariantLine();
        UpdateFilterSummary();
        break;
    case HintSectionsLoaded:
        if (Filter()) {
            ShowVariantLine();
            const auto value = [this](int kind) { return m_pSect->GetAccessoryValue(kind); };
            // No single choice triggered this hint, so the block's state is derived from the
            // stored options: one option holding its typed-data value is enough to show it.
            ShowManualBlock(value(CFiltri::CellSizeOption) == FilterCode::kTypedCellSize
                            || value(CFiltri::BagModelOption) == FilterCode::kTypedBagData
                            || value(CFiltri::AbsoluteModelOption) == FilterCode::kTypedAbsoluteData
                            || value(CFiltri::CellModelOption) == FilterCode::kTypedCellData
                            || value(CFiltri::CellBagModelOption) == FilterCode::kTypedCellBagData
                            || value(CFiltri::CarbonModelOption) == FilterCode::kTypedCarbonData);
        } else {
            Control(IDC_VARIANT)->hide();
        }
        UpdateFilterSummary();
        break;
    case HintUnitRecomputed:
        // Only the text is renewed, from the arrangement the filter already has; HintRecompute is
        // the case that asks for a new one.
        UpdateFilterSummary();
        break;
    default:
        break;
    }
}

void CFiltriView::ShowVariantLine()
{
    CFiltri* filter = Filter();
    if (!filter)
        return;
    auto* variant = qobject_cast<CEditH*>(Control(IDC_VARIANT));
    variant->setText(InterfaceText(kVariantText) + filter->GetVariantText());
    variant->show();
}

void CFiltriView::ShowManualBlock(bool show)
{
    for (int id : kManualBlock)
        Control(id)->setVisible(show);
    // The price needs both the block itself and the profile level: 9 keeps the two price controls
    // hidden, 10 shows them with the rest.
    const bool price = show
                       && platform::profile().readInt(QStringLiteral("Options"), QStringLiteral("Uso interno"), 0)
                              >= kPriceEntryLevel;
    for (int id : kPriceControls)
        Control(id)->setVisible(price);
}

void CFiltriView::OnAccessoryChosen(int kind, int value)
{
    // A section must be set when this is called, since the reference is taken before Filter()
    // tests its kind.
    CBaseSect& s = *m_pSect;
    if (!Filter()) {
        Control(IDC_VARIANT)->hide();
        return;
    }
    ShowVariantLine();
    bool recalculate = true;
    if (IsOneOf(kind, kModelOptions)) {
        // Value 752, for example, is in kManualValues: the block appears, the calculated flag is
        // cleared until Calculate is pressed, and no unit check follows. Another value of a model
        // option hides the block and sets the flag again.
        const bool manual = IsOneOf(value, kManualValues);
        s.m_state.calculated = !manual;
        ShowManualBlock(manual);
        recalculate = !manual;
    }
    bool switched = false;
    // Either half of the pair may have been chosen last, so both are read from the section instead
    // of using value. The section must therefore already hold the new choice at this point.
    if ((kind == CFiltri::BagLengthOption || kind == CFiltri::BagModelOption)
        && NeedsReplacementBagLength(s.GetAccessoryValue(CFiltri::BagModelOption),
                                     s.GetAccessoryValue(CFiltri::BagLengthOption))) {
        Grid().SetAccessoryValue(CFiltri::BagLengthOption, FilterCode::kReplacementBagLength);
        s.OnAccessoryChanged(CFiltri::BagLengthOption, FilterCode::kReplacementBagLength);
        switched = true;
    }
    SectionUnit* offer = s.m_pUnit;
    // No check follows a switched bag length or a change to typed data. The absolute filter's
    // model option is in kModelOptions but not in kRecheckOptions, so choosing it shows or hides
    // the block without a check.
    if (!switched && recalculate && offer && IsOneOf(kind, kRecheckOptions))
        offer->CheckSectionsComplete();
    UpdateFilterSummary();
}

void CFiltriView::OnValueEditChanged(CEditH& edit)
{
    if (!m_pSect)
        return;
    CFiltri* filter = Filter();
    for (const FilterNumber& number : kFilterNumbers) {
        if (filter && &edit == &m_edits[std::size_t(number.edit)]) {
            // The flag is copied into rated before it is cleared below, so that undoing a refused
            // entry restores the number together with the rating that belonged to it. The three
            // text edits match no entry of kFilterNumbers and have nothing noted.
            NoteValueBeforeTyping(edit, filter->Input(number.field),
                                  [filter, field = number.field, rated = filter->m_state.calculated](double held) {
                                      filter->SetInput(field, held);
                                      filter->m_state.calculated = rated;
                                  });
        }
    }
    m_pSect->m_state.calculated = false;
    // Saves all seven edits and the grid's rows, not only the edit that changed.
    UpdateData(true);
}

void CFiltriView::OnCalculate()
{
    if (!m_pSect)
        return;
    if (SectionUnit* offer = m_pSect->m_pUnit)
        offer->UpdateViews(m_pSect->GetPosition() < offer->GetSplitIndex(), m_pSect->m_place.onTop);
    // Set before the summary and the notification, so that both find the section already marked as
    // calculated.
    m_pSect->m_state.calculated = true;
    UpdateFilterSummary();
    NotifySectionChanged();
}

void CFiltriView::UpdateFilterSummary()
{
    CFiltri* filter = Filter();
    if (!filter)
        return;
    const bool manual = filter->IsSpecialFilter();
    QStringList lines;
    {
        // the data sheet's drop and class lines, in the window's language
        const PrintTextsInInterfaceLanguage windowTexts;
        // The language object above lives only until the end of this block, so it covers these two
        // description calls and nothing after them.
        for (const char* code : {"/v4", "/v2"}) {
            QString description;
            filter->GetTechnicalDescription(0, QString::fromLatin1(code), description);
            lines.append(description);
        }
    }

    const auto& stages = filter->m_arrangement.stages;
    QString pockets = filter->m_typed.pockets;
    if (!manual) {
        QStringList texts;
        // Stops before stage 3, whose pocket amount is not listed. Main cells with "6" and a
        // second size with "3" give "6/ 3"; stages without cells leave no gap.
        for (std::size_t i = 0; i < 3; ++i) {
            if (stages[i].present)
                texts.append(stages[i].pocketText);
        }
        pockets = texts.join(QStringLiteral("/ "));
    }
    lines.append(InterfaceText(kPocketsText) + u' ' + pockets);

    // only a filter of bags has a bag length: an absolute filter's depth is none
    const int kind = filter->GetTypeCode();
    if (kind == CFiltri::BagFilter || kind == CFiltri::CellBagFilter) {
        QString bagLength;
        if (manual) {
            bagLength = QString::number(filter->m_typed.bagLengthMm);
        } else if (stages[0].present) {
            // Without main cells the length stays empty and the line shows its caption alone.
            bagLength = QString::number(stages[0].bagLengthMm);
            // Only the shown text changes: "635" becomes "525", another length such as "380"
            // stays, and the stage keeps its own number.
            if (filter->HasShortBags())
                bagLength.replace(QStringLiteral("635"), QStringLiteral("525"));
        }
        lines.append(InterfaceText(kBagLengthText) + u' ' + bagLength);
    }

    QString price = InterfaceText(kPriceText);
    if (manual) {
        // A price of 0 leaves just the caption, without a figure. The catalogue branch does the
        // same when the total is not above an empty Currency.
        if (filter->m_typed.setPrice > 0)
            price += u' ' + ShownNumberText(filter->m_typed.setPrice, 2);
    } else if (const Currency total = filter->GetPriceTotal(); total > Currency()) {
        price += u' ' + FormatCurrency(total);
    }
    // The price is always the last entry: the fifth for bag and cell bag filters, the fourth for
    // the other kinds, which have no bag length entry.
    lines.append(price);

    m_title.SetTextColor(kTitleColor).SetFontBold(false);
    m_title.setText(lines.join(u'\n'));
    m_title.show();
}
