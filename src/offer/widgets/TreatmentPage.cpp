/*
 * Builds a form of numeric edits and check boxes from ids and moves values between those controls
 * and the offer. The Add functions fill the grid downwards and register each control by id, so
 * they must run before anything that looks an id up, such as OnEdited or SetShown. Typed text
 * passes through ReadControls or TakeControls into the references that Value and CheckFlag give,
 * and ShowControls writes the results back. The record of taken texts, shared by both directions,
 * tells which fields the user has changed. The later functions pass changes on to the document's
 * views.
 */
#include "offer/widgets/TreatmentPage.h"

#include "app/AppGlobals.h"
#include "app/CHintObj.h"
#include "app/DocumentHint.h"
#include "offer/CZEFDoc.h"
#include "app/InterfaceText.h"
#include "app/widgets/NumberField.h"
#include "controls/CEditHNum.h"
#include "controls/CLabel.h"
#include "controls/FormEnterKey.h"
#include "offer/COffer.h"
#include "offer/TreatmentChanges.h"
#include "offer/TreatmentMixtures.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/LocaleNumbers.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// caption, then an edit and its unit for each of up to three values
constexpr int kColumns = 7;

// The air states and flows a field takes, by its unit. A part of the unit may take no outdoor or
// no recirculated air, so a flow of 0 is one.
NumberRange RangeOfUnit(const QString& unit)
{
    // The match is on the exact unit text given to AddRow, so a unit spelt differently falls
    // through to the unrestricted range.
    if (unit == u"°C")
        return AirTemperatureRange();
    if (unit == u"%")
        return RelativeHumidityRange();
    if (unit == u"m³/h")
        return AirFlowOrNoneRange();
    return kAnyNumberRange;
}

} // namespace

TreatmentPage::TreatmentPage(COffer& offer, CZEFDoc& document, QWidget* parent)
    : QWidget(parent)
    , m_offer(offer)
    , m_document(document)
    , m_layout(new QGridLayout(this))
{
    m_layout->setColumnStretch(0, 1);
    // Columns 1, 3 and 5 hold the edits and share the spare width with the caption; the unit
    // columns 2, 4 and 6 keep their natural width.
    for (int column = 1; column < kColumns; column += 2)
        m_layout->setColumnStretch(column, 1);
    AddFormEnterKey(*this, [this] { FocusNextField(); });
}

void TreatmentPage::FocusNextField()
{
    // a bounded walk: the focus chain may hold nothing of the page that takes the focus
    for (int step = 0; step < 100; ++step) {
        focusNextChild();
        const QWidget* focus = QApplication::focusWidget();
        // Stops at an edit of this page or when nothing has the focus. QCheckBox is a
        // QAbstractButton too, so boxes are passed over like push buttons.
        if (!focus || (isAncestorOf(focus) && !qobject_cast<const QAbstractButton*>(focus)))
            return;
    }
}

void TreatmentPage::AddCell(QWidget* widget, int column, int columnSpan)
{
    m_layout->addWidget(widget, m_nRow, column, 1, columnSpan);
}

void TreatmentPage::AddTitle(int textNumber, quint32 colorRef)
{
    auto* title = new CLabel(this);
    title->setText(InterfaceText(textNumber));
    title->SetFontBold(true).SetTextColor(colorRef);
    AddCell(title, 0, kColumns);
    ++m_nRow;
}

void TreatmentPage::AddRow(int textNumber, std::initializer_list<Field> fields, bool readOnly, quint32 colorRef)
{
    CLabel* caption = nullptr;
    if (textNumber != 0) {
        caption = new CLabel(this);
        caption->setText(InterfaceText(textNumber));
        AddCell(caption, 0);
    }
    int column = 1;
    for (const Field& field : fields) {
        // All fields of a row point to the same caption; a row without one registers none, which
        // SetShown allows for.
        if (caption)
            m_captions.insert(field.id, caption);
        const QString unitText = QString::fromUtf8(field.unit);
        auto* edit = new CEditHNum(this);
        edit->m_bAllowDecimal = true;
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-00000.00")));
        if (readOnly) {
            edit->setReadOnly(true);
            edit->KeepArrowCursor();
            edit->SetTextColor(colorRef);
            QFont bold = edit->font();
            bold.setBold(true);
            edit->setFont(bold);
            // results to read, not stops on the way through the form
            edit->setFocusPolicy(Qt::ClickFocus);
            // An entry here also marks the field as a result for ShowValue: flows get no decimals,
            // other units one.
            m_resultDecimals.insert(field.id, unitText == QStringLiteral("m³/h") ? 0 : 1);
        }
        m_edits.insert(field.id, edit);
        m_readOnly.insert(field.id, readOnly);
        // The range comes from the unit alone, and both ReadControls and TakeControls check typed
        // values against it.
        m_fields.insert(field.id, LabelledField(caption ? caption->text() : QString(), unitText, RangeOfUnit(unitText)));
        AddCell(edit, column);
        auto* unit = new QLabel(unitText, this);
        unit->setBuddy(edit);
        m_units.insert(field.id, unit);
        AddCell(unit, column + 1);
        column += 2;
    }
    ++m_nRow;
}

QCheckBox* TreatmentPage::AddCheck(int id, int textNumber)
{
    auto* check = new QCheckBox(InterfaceText(textNumber), this);
    m_checks.insert(id, check);
    AddCell(check, 0, kColumns);
    ++m_nRow;
    return check;
}

void TreatmentPage::AddButtons()
{
    // what the page has to spare stays above the buttons
    m_layout->setRowStretch(m_nRow++, 1);
    auto* row = new QHBoxLayout;
    for (const auto& [id, text] : {std::pair{1082, InterfaceText(21440)}, std::pair{1081, InterfaceText(909300)},
                                   std::pair{1080, QStringLiteral("?")}}) {
        auto* button = new QPushButton(text, this);
        button->setAutoDefault(false);
        m_buttons.insert(id, button);
        row->addWidget(button);
    }
    Button(1080)->setToolTip(InterfaceText(909301));
    row->addStretch(1);
    m_layout->addLayout(row, m_nRow++, 0, 1, kColumns);
    // Connected before the page's own calculation, so it runs first: a refused field shows its
    // last valid value again, which the calculation then reads.
    connect(Button(1082), &QPushButton::clicked, this, [this] { platform::reportExceptions([this] { TakeControls(); }); });
    connect(Button(1080), &QPushButton::clicked, this, [this] {
        platform::reportExceptions([this] {
            ReadControls();
            ShowControls();
        });
    });
}

void TreatmentPage::SetEnabled(std::initializer_list<int> ids, bool enabled)
{
    for (int id : ids) {
        // An id is looked up among the edits first and then among the check boxes; one that is
        // neither is passed over.
        if (QWidget* control = m_edits.contains(id) ? static_cast<QWidget*>(Edit(id)) : Check(id))
            control->setEnabled(enabled);
    }
}

void TreatmentPage::SetShown(std::initializer_list<int> ids, bool shown)
{
    for (int id : ids) {
        if (m_edits.contains(id)) {
            Edit(id)->setVisible(shown);
            m_units.value(id)->setVisible(shown);
            // The caption belongs to the whole row, so the last field handled decides whether it
            // shows. Fields of one row should therefore be shown or hidden together.
            if (CLabel* caption = m_captions.value(id))
                caption->setVisible(shown);
        } else {
            Check(id)->setVisible(shown);
        }
    }
}

void TreatmentPage::ReadControls()
{
    // while typing: what does not read yet, or lies outside the range, leaves the value as it was
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        // A field never shown has no recorded text, which compares equal to an empty edit, so an
        // empty field is then skipped as well.
        if (m_readOnly.value(it.key()) || it.value()->text() == m_takenTexts.value(it.key()))
            continue;
        if (const std::optional<double> typed = TypedFieldValue(*it.value(), m_fields.value(it.key()).range)) {
            Value(it.key()) = *typed;
            // Recording the accepted text makes a later TakeControls pass over this field instead
            // of checking it again.
            m_takenTexts.insert(it.key(), it.value()->text());
        }
    }
    for (auto it = m_checks.cbegin(); it != m_checks.cend(); ++it) {
        // The flag is stored as 0 or 1. For a box with tickedWhenClear, ticked gives true != true,
        // so 0, and unticked gives false != true, so 1.
        const Flag flag = CheckFlag(it.key());
        *flag.flag = it.value()->isChecked() != flag.tickedWhenClear ? 1 : 0;
    }
}

bool TreatmentPage::TakeControls()
{
    // QHash has no fixed order, so with several bad fields the one refused first need not be the
    // topmost on the page.
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        // Disabled fields raise no message here; the ReadControls call at the end still takes them
        // quietly if they read.
        if (m_readOnly.value(it.key()) || !it.value()->isEnabled() || it.value()->text() == m_takenTexts.value(it.key()))
            continue;
        // the value the field showed before the user typed into it
        const double shown = m_shownValues.value(it.key(), Value(it.key()));
        const std::optional<double> typed = UseNumberField(*it.value(), shown, m_fields.value(it.key()));
        if (!typed) {
            // The refused field has its earlier value back by now, and reading again brings the
            // offer into line. Shown 20, typed "2" and then "2x": the offer held 2 from the first
            // keystroke and returns to 20. The other fields and the boxes are taken too, although
            // the answer is false.
            ReadControls();
            return false;
        }
        Value(it.key()) = *typed;
        m_takenTexts.insert(it.key(), it.value()->text());
    }
    // The loop above handled edits only; this stores the check boxes.
    ReadControls();
    return true;
}

void TreatmentPage::ShowValue(int id)
{
    CEditHNum& edit = *m_edits.value(id);
    // a text that does not read stays for the user to mend
    if (edit.IsMarked())
        return;
    // a whole result (a flow) is written as the flow edits beside it write theirs, without group marks
    if (const auto decimals = m_resultDecimals.constFind(id); decimals != m_resultDecimals.cend())
        edit.setText(*decimals == 0 ? ShortNumberText(Value(id), 0) : ShownNumberText(Value(id), *decimals));
    else
        edit.SetValue(Value(id));
    // Both records are made after the text is set: the number is what a refusal falls back to, the
    // text is what marks the field as unchanged.
    m_shownValues.insert(id, Value(id));
    m_takenTexts.insert(id, edit.text());
}

void TreatmentPage::ShowMixture(std::initializer_list<int> mixture, std::initializer_list<int> flows)
{
    // Must come before the ShowValue calls, which only display what the offer holds at that
    // moment.
    ComputeTreatmentMixtures(m_offer);
    SetShown(mixture, m_offer.HasMixingOrRecoveryPart(0));
    for (const int id : mixture)
        ShowValue(id);
    // not the user's to type there, so never overwritten while typed
    if (m_offer.Unit().m_nSplitIndex != -1) {
        for (const int id : flows)
            ShowValue(id);
    }
}

void TreatmentPage::ShowControls(const QWidget* typedInto)
{
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it) {
        // Rewriting the field being typed into would move the cursor and reformat a half-typed
        // number.
        if (it.value() != typedInto)
            ShowValue(it.key());
    }
    for (auto it = m_checks.cbegin(); it != m_checks.cend(); ++it) {
        const Flag flag = CheckFlag(it.key());
        // The inverse of the rule in ReadControls: with tickedWhenClear a flag of 0 gives false !=
        // true, so the box is ticked.
        it.value()->setChecked((*flag.flag != 0) != flag.tickedWhenClear);
    }
}

void TreatmentPage::OnEdited(int id, std::function<void()> handler)
{
    // textEdited is sent for the user's typing only, not for setText, so the ShowControls call
    // inside cannot set off further handlers.
    connect(Edit(id), &QLineEdit::textEdited, this, [this, id, handler = std::move(handler)] {
        platform::reportExceptions([&] {
            ReadControls();
            handler();
            ShowControls(Edit(id));
        });
    });
}

void TreatmentPage::ClearOnEdit(int id, std::function<double&()> partner)
{
    // The partner is fetched anew on each edit, and the ShowControls call that follows in OnEdited
    // displays its zero.
    OnEdited(id, [partner = std::move(partner)] { partner() = 0.0; });
}

void TreatmentPage::BalanceOnEdit(int id, COffer::TreatmentFlow flow, bool emptyShowsZero)
{
    connect(Edit(id), &QLineEdit::textEdited, this, [this, id, flow, emptyShowsZero] {
        platform::reportExceptions([&] {
            CEditHNum& edit = *Edit(id);
            // With a split the typed flow is neither balanced nor read here; it waits for the next
            // ReadControls or TakeControls.
            if (m_offer.Unit().m_nSplitIndex != -1 || edit.text().endsWith(u'.') || edit.text().endsWith(u','))
                return;
            if (edit.text().isEmpty() && emptyShowsZero) {
                edit.setText(QStringLiteral("0"));
                // With the zero selected, the next digit replaces it: typing 5 gives "5" and not
                // "05".
                edit.selectAll();
            }
            // The typed flow must be in the offer before balancing, and the hook runs before the
            // display so that whatever it changes is shown as well.
            ReadControls();
            m_offer.BalanceTreatmentFlows(flow);
            OnFlowsBalanced();
            ShowControls(&edit);
        });
    });
}

void TreatmentPage::EnableCalculation()
{
    Button(1082)->setEnabled(m_offer.Unit().m_nIdModel > 0 && m_offer.GetAirFlow(99) > 0);
}

void TreatmentPage::UpdateAllViews(int hint)
{
    m_document.UpdateAllViews(nullptr, hint);
}

void TreatmentPage::TakeTreatmentAir()
{
    // Built before the sections are told, so that Describe can compare the offer after the chain
    // with its state before.
    const TreatmentChanges changes(m_offer);
    for (int index = 0; index < m_offer.GetSectionCount(); ++index) {
        // Lives on the stack for one pass of the loop, so a view must not keep the pointer it
        // receives.
        const CHintObj section(index);
        m_document.UpdateAllViews(nullptr, HintTakeTreatmentAir, &section);
    }
    ShowCoilDuties(m_offer);
    // the user typed some of what the chain has changed: the sheet says what
    if (const QString changed = changes.Describe(m_offer); !changed.isEmpty())
        platform::showMessage(changed, QString(), platform::MessageButtons::Ok, platform::MessageIcon::Information);
}

void TreatmentPage::ReselectFans()
{
    // The flag is global, so its earlier value is kept and put back once both hints have been
    // sent.
    const bool refreshFans = g_bAggiornaVentilatori;
    g_bAggiornaVentilatori = true;
    m_document.SendVentHint(true, false);
    m_document.SendVentHint(false, false);
    g_bAggiornaVentilatori = refreshFans;
    // Comes last so that the fields show what the offer holds after both hints; a field whose text
    // does not read still keeps it.
    ShowControls();
}
