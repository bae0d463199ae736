/*
 * Edits the price terms and extra price lines of the loaded unit and shows the prices computed
 * from them. The controls are a working copy: a calculation or OK checks the term fields, copies
 * them and the grid's lines into the offer, and then has the offer priced. After a calculation the
 * unit's terms are written back, so the fields show what the unit holds. Refused input stops this
 * path before the pricing, whereas a price below zero is reported after it, with the unit already
 * changed.
 */
#include "offer/widgets/CDlgPrezzi.h"

#include "app/AppDatabases.h"
#include "offer/CZEFDoc.h"
#include "app/InputField.h"
#include "app/InterfaceText.h"
#include "app/widgets/NumberField.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "platform/messages/ProgressIndicator.h"
#include "controls/CDAOCombo.h"
#include "controls/CEditHNum.h"
#include "controls/CLabel.h"
#include "controls/CTrackLookButton.h"
#include "offer/COffer.h"
#include "platform/grid/GridCore.h"
#include "platform/grid/GridRange.h"
#include "platform/grid/widgets/CGenGridWnd.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/WaitCursor.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSect.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace {

constexpr quint32 kDarkBlue = 0x800000;   // COLORREF RGB(0, 0, 128)
constexpr quint32 kRed = 0x0000FF;        // RGB(255, 0, 0)
constexpr int kDescriptionLength = 255;   // EXTRA_PREZZI.DESCR

// The section names of the pricing show in a label as they are priced.
class LabelProgress : public ProgressIndicator
{
public:
    explicit LabelProgress(QLabel& label) : m_label(label) {}
    // A label has no bar to move, so range and steps do nothing and only the text counts.
    bool SetRangeAndStep(int, int, int) override { return false; }
    void SetStep(int) override {}
    void StepIt() override {}
    void SetText(const QString& text) override
    {
        m_label.setText(text);
        // setText only schedules a paint for the event loop, which has to wait while the pricing
        // runs; repaint draws the section's name at once.
        m_label.repaint();
    }

private:
    QLabel& m_label;
};

constexpr int kNotANumberText = 975102;
constexpr int kPriceBelowZeroText = 975105;
// the refusal of a currency whose rate in the currency list the exchange rate field does not take
constexpr int kListRateRefusedText = 975890;
// "No price: section %1 (%2) ... the casing cannot be built."
constexpr int kNoRoomForProfileText = 993460;

// the value as the edit shows it for typing, rounded to its decimals
QString TypedText(double value, int decimals)
{
    return TypedNumberText(RoundToDecimals(value, decimals));
}

} // namespace

// Builds the controls without their texts and enters them in three hashes: captions by text
// number, edits and value labels by control number. The other methods find them there. The offer
// is dereferenced here, so the document must already have one, and both must outlive the page.
CDlgPrezzi::CDlgPrezzi(CZEFDoc& document, QWidget* parent)
    : QWidget(parent)
    , m_document(document)
    , m_offer(*document.GetOffer())
    , m_currency(new CDAOCombo(this))
    , m_grid(new CGenGridWnd(this))
    , m_gridTitle(new CLabel(this))
    , m_addRow(new CTrackLookButton(this))
    , m_deleteRow(new CTrackLookButton(this))
    , m_calculate(new QPushButton(this))
{
    // The text number is the hash key, so it can serve one caption only: a second use would
    // replace the first label in the hash, and SetCaptions would leave that label empty.
    const auto caption = [this](int text, QWidget* buddy) {
        auto* label = new QLabel(this);
        label->setBuddy(buddy);
        m_captions.insert(text, label);
        return label;
    };
    const auto value = [this](Control id) {
        auto* label = new CLabel(this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for a nine-digit amount with two decimals keeps the columns steady when the prices
        // change.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("000,000,000.00")));
        m_values.insert(id, label);
        return label;
    };
    const auto edit = [this](Control id) {
        auto* field = new CEditHNum(this);
        field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000000.0000")));
        m_edits.insert(id, field);
        return field;
    };
    const auto euro = [this] { return new QLabel(QStringLiteral("€"), this); };

    auto* terms = new QGridLayout;
    terms->addWidget(caption(17020, m_currency), 0, 0);
    terms->addWidget(m_currency, 0, 1, 1, 5);
    terms->addWidget(caption(17090, nullptr), 1, 0);
    terms->addWidget(edit(ExchangeRate), 1, 1);
    // The caption is made before its edit exists, so the two are joined afterwards through the
    // hashes. The discounts and the transport price below are handled in the same way.
    m_captions.value(17090)->setBuddy(m_edits.value(ExchangeRate));
    terms->addWidget(caption(17010, nullptr), 2, 0);
    terms->addWidget(edit(Discount1), 2, 1);
    m_captions.value(17010)->setBuddy(m_edits.value(Discount1));
    terms->addWidget(new QLabel(QStringLiteral("+"), this), 2, 2);
    terms->addWidget(edit(Discount2), 2, 3);
    terms->addWidget(new QLabel(QStringLiteral("+"), this), 2, 4);
    terms->addWidget(edit(Discount3), 2, 5);
    terms->addWidget(caption(167115, nullptr), 3, 0);
    terms->addWidget(edit(TransportPerM3), 3, 1);
    m_captions.value(167115)->setBuddy(m_edits.value(TransportPerM3));
    terms->addWidget(euro(), 3, 2);
    terms->addWidget(caption(167110, nullptr), 4, 0);
    terms->addWidget(value(PackingVolume), 4, 1);
    terms->setColumnStretch(6, 1);

    auto* rowButtons = new QVBoxLayout;
    rowButtons->addWidget(m_addRow);
    rowButtons->addWidget(m_deleteRow);
    rowButtons->addStretch();
    auto* extras = new QHBoxLayout;
    extras->addWidget(m_grid, 1);
    extras->addLayout(rowButtons);

    auto* prices = new QGridLayout;
    prices->addWidget(caption(90770, nullptr), 0, 0);
    prices->addWidget(value(ListPrice), 0, 1);
    prices->addWidget(euro(), 0, 2);
    prices->addWidget(caption(914800, nullptr), 1, 0);
    prices->addWidget(value(PreviousPrice), 1, 1);
    prices->addWidget(euro(), 1, 2);
    prices->addWidget(caption(17060, nullptr), 2, 0);
    prices->addWidget(value(UnitPrice), 2, 1);
    prices->addWidget(value(CurrencyName), 2, 2, 1, 2);
    m_values.value(CurrencyName)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    prices->addWidget(caption(914801, nullptr), 3, 0);
    prices->addWidget(value(EuroPrice), 3, 1);
    prices->addWidget(euro(), 3, 2);
    prices->setColumnStretch(3, 1);

    auto* calculate = new QHBoxLayout;
    calculate->addWidget(m_calculate);
    calculate->addWidget(value(Progress), 1);
    m_values.value(Progress)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(terms);
    layout->addWidget(m_gridTitle);
    layout->addLayout(extras, 1);
    layout->addLayout(prices);
    layout->addLayout(calculate);
    CLabel* notes = value(Notes);
    notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notes->setWordWrap(true);
    layout->addWidget(notes);

    m_calculate->setDefault(true);
    // Qt does not support exceptions that leave a slot, so the handlers that price the unit or
    // change its currency run inside reportExceptions.
    connect(m_calculate, &QPushButton::clicked, this, [this] { platform::reportExceptions([this] { OnCalculatePrice(); }); });
    connect(m_addRow, &CTrackLookButton::clicked, this, [this] { OnAddRow(); });
    connect(m_deleteRow, &CTrackLookButton::clicked, this, [this] { OnDeleteRow(); });
    // activated is sent for a choice by the user and not for a selection made in code, so
    // WriteControls can select a currency without starting this handler again. It is also sent
    // when the user picks the current entry once more, which takes the list's rate anew.
    connect(m_currency, &QComboBox::activated, this, [this] { platform::reportExceptions([this] { OnCurrencyChanged(); }); });
}

QLabel& CDlgPrezzi::Value(Control id) const
{
    // The number must be that of a value label made in the constructor; for any other the hash
    // gives a null pointer.
    return *m_values.value(id);
}

// The order matters. The currency list has to be filled before WriteControls can select the unit's
// currency in it, and the controls have to hold the unit's values before OnCalculatePrice, which
// reads them all back into the unit.
void CDlgPrezzi::OnInitDialog()
{
    InitExtraPriceGrid();
    m_edits.value(ExchangeRate)->m_bAllowDecimal = true;
    m_edits.value(Discount1)->m_bAllowDecimal = true;

    m_currency->OpenSession(&g_DataSourceLanguage, 1, 2);
    if (m_currency->OpenQuery(QStringLiteral("SELECT * FROM VALUTE")))
        m_currency->FillFromRowset();

    m_values.value(Progress)->SetTextColor(kDarkBlue).SetFontItalic(true);
    m_gridTitle->SetFontName(QStringLiteral("Arial")).SetFontSize(14).SetFontBold(true).SetTextColor(kDarkBlue);
    m_captions.value(17060)->setStyleSheet(QStringLiteral("font-weight: bold"));
    m_values.value(UnitPrice)->SetTextColor(kRed).SetFontBold(true);
    SetCaptions();
    WriteControls();
    OnCalculatePrice();
    // The first calculation may have changed the unit's figures, so the document's views are told.
    m_document.UpdateAllViews(nullptr, HintUnitRecomputed);
}

void CDlgPrezzi::SetCaptions()
{
    for (auto it = m_captions.cbegin(); it != m_captions.cend(); ++it)
        it.value()->setText(InterfaceText(it.key()));
    m_gridTitle->setText(InterfaceText(17030));
    m_calculate->setText(InterfaceText(17070));
    m_addRow->setText(InterfaceText(17050));
    m_deleteRow->setText(InterfaceText(17040));
}

void CDlgPrezzi::InitExtraPriceGrid()
{
    GridCore& grid = m_grid->Grid();
    grid.SetRowCount(0);
    grid.SetColCount(2);
    grid.SetValueRange(GridRange(0, 1), InterfaceText(17100));
    grid.SetValueRange(GridRange(0, 2), InterfaceText(17110));
    grid.SetRowCount(int(m_offer.Lines().m_arrExtraPrices.size()));
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        const przextra& line = m_offer.Lines().m_arrExtraPrices.at(row - 1);
        grid.SetValueRange(GridRange(row, 1), line.DESCR);
        grid.SetValueRange(GridRange(row, 2), FormatCurrency(line.PREZZO));
    }
    // the lines need no numbers
    grid.HideCols(0, 0);
    m_grid->Initialize();
    m_grid->setMinimumHeight(m_grid->fontMetrics().lineSpacing() * 8);
    m_grid->setMinimumWidth(m_grid->fontMetrics().averageCharWidth() * 60);
    // FitGridColumns measures the viewport, so the viewport's own resize events are the ones to
    // watch.
    m_grid->viewport()->installEventFilter(this);
    FitGridColumns();
}

void CDlgPrezzi::FitGridColumns()
{
    // the description takes 80 % of the width, the amount the rest less a margin, but never
    // less than a large amount or its heading needs
    GridCore& grid = m_grid->Grid();
    const int width = m_grid->viewport()->width();
    const QFontMetrics metrics = m_grid->fontMetrics();
    const int amountNeeds = 16 + std::max(metrics.horizontalAdvance(FormatCurrency(Currency(999999999, 0))),
                                          metrics.horizontalAdvance(InterfaceText(17110)));
    // With a width of 600 and a need of 90, the amount gets 600 - 480 - 10 = 110 and the
    // description 600 - 110 - 10 = 480. With a width of 300 the rest would be only 50, so the
    // amount takes its 90 and the description 200.
    const int amount = std::max(width - width * 8 / 10 - 10, amountNeeds);
    grid.SetColWidth(2, 2, amount);
    // The description is never narrower than the amount, so in a very narrow grid the two columns
    // together can be wider than the view.
    grid.SetColWidth(1, 1, std::max(width - amount - 10, amount));
}

bool CDlgPrezzi::eventFilter(QObject* watched, QEvent* event)
{
    // The resize is only observed here; the event still goes on to the grid.
    if (watched == m_grid->viewport() && event->type() == QEvent::Resize)
        FitGridColumns();
    return QWidget::eventFilter(watched, event);
}

// Copies the terms into the unit without a message. TakeControls calls it once the fields have
// passed their checks, but OnCurrencyChanged calls it directly, when a field may still hold
// unfinished text.
void CDlgPrezzi::ReadControls()
{
    m_offer.EditUnit().m_nIdCurrency = m_currency->GetCurItemData();
    TakeTypedValue(*m_edits.value(ExchangeRate), m_offer.EditUnit().m_dExchangeRate, ExchangeRateField().range);
    TakeTypedValue(*m_edits.value(Discount1), m_offer.EditUnit().m_dDiscount, UnitDiscountField().range);
    TakeTypedValue(*m_edits.value(Discount2), m_offer.EditUnit().m_dDiscount1, UnitDiscountField().range);
    TakeTypedValue(*m_edits.value(Discount3), m_offer.EditUnit().m_dDiscount2, UnitDiscountField().range);
    // A transport text that gives no value leaves the unit's price as it was.
    if (const std::optional<double> transport = TypedFieldValue(*m_edits.value(TransportPerM3), TransportPriceField()))
        m_offer.EditUnit().m_curTransport = Currency::fromDouble(*transport);
}

bool CDlgPrezzi::TakeControls()
{
    const UnitRow& unit = m_offer.Unit();
    // Nothing is written to the unit until all the fields have passed, so a refusal leaves its
    // terms as they were. The first refused field ends the check, and the user deals with one
    // message at a time.
    if (!UseNumberField(*m_edits.value(ExchangeRate), unit.m_dExchangeRate, ExchangeRateField()))
        return false;
    // each term refused by its name, as the complete offer's discounts are
    const std::tuple<Control, double, InputField> terms[] = {
        {Discount1, unit.m_dDiscount, UnitDiscountField()},
        {Discount2, unit.m_dDiscount1, UnitDiscountField()},
        {Discount3, unit.m_dDiscount2, UnitDiscountField()},
        {TransportPerM3, CurrencyToDouble(unit.m_curTransport), TransportPriceField()}};
    for (const auto& [id, held, field] : terms) {
        if (!UseNumberField(*m_edits.value(id), held, field))
            return false;
    }
    ReadControls();
    return true;
}

void CDlgPrezzi::WriteControls()
{
    m_currency->SelectItemData(m_offer.Unit().m_nIdCurrency);
    // The field shows a rounded value: a rate of 1.95583 appears with four decimals, as 1.9558.
    m_edits.value(ExchangeRate)->setText(TypedText(m_offer.Unit().m_dExchangeRate, 4));
    m_edits.value(Discount1)->setText(TypedText(m_offer.Unit().m_dDiscount, 2));
    m_edits.value(Discount2)->setText(TypedText(m_offer.Unit().m_dDiscount1, 2));
    m_edits.value(Discount3)->setText(TypedText(m_offer.Unit().m_dDiscount2, 2));
    m_edits.value(TransportPerM3)->setText(TypedNumberText(CurrencyToDouble(m_offer.Unit().m_curTransport)));
}

bool CDlgPrezzi::OnCalculatePrice()
{
    if (!TakeControls())
        return false;
    // The terms have already reached the unit at this point, so a refused amount stops the pricing
    // but does not take them back.
    if (!StoreExtraPrices(true))
        return false;
    {
        // The block ends the wait cursor before the prices are shown and before a message about a
        // negative price can open.
        const platform::WaitCursor wait;
        LabelProgress progress(*m_values.value(Progress));
        // the price detail is the price detail command's: the page has no control that asks for it
        m_offer.CreateDetailDump(false, &progress);
    }
    ShowPrices();
    m_values.value(Progress)->clear();
    // The list's selection decides: the unit takes it again after the pricing, so WriteControls
    // selects the same currency.
    m_offer.EditUnit().m_nIdCurrency = m_currency->GetCurItemData();
    WriteControls();
    // The prices are already on the page when a negative one is refused, so the user sees the
    // figures the message is about.
    return !RefuseNegativePrice();
}

// The message quotes the unit price of the last pricing, so this belongs after CreateDetailDump.
bool CDlgPrezzi::RefuseNegativePrice()
{
    if (!m_offer.IsPricedBelowZero())
        return false;
    platform::showMessage(InterfaceText(kPriceBelowZeroText).arg(FormatCurrency(m_offer.Figures().m_curUnitPrice)),
                          QString(), platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    return true;
}

void CDlgPrezzi::ShowPrices()
{
    m_values.value(CurrencyName)->setText(m_currency->GetCurText());
    // a unit that cannot be priced shows no figure; the notes say why
    const auto shown = [](const Currency& price) { return price == COffer::kInvalidPrice ? QString() : FormatCurrency(price); };
    m_values.value(UnitPrice)->setText(shown(m_offer.Figures().m_curUnitPrice));
    m_values.value(EuroPrice)->setText(shown(m_offer.GetEuroPrice()));
    m_values.value(ListPrice)->setText(shown(m_offer.Figures().m_curListPrice));
    // The previous price is stored with the unit and does not come from this pricing, so it is
    // shown without the test for an invalid price.
    m_values.value(PreviousPrice)->setText(FormatCurrency(Currency::fromDouble(m_offer.Unit().m_dPreviousPrice)));
    m_values.value(PackingVolume)->setText(ShownNumberText(m_offer.Figures().m_dPackingVolume, 1));
    ShowNotes();
}

void CDlgPrezzi::ShowNotes()
{
    QStringList notes;
    // At most one of the next three notes appears, the most specific first: a section without room
    // for the casing, then no euro price at all, then a euro price but none in the unit's
    // currency. The index is negative when no section lacks room; index 0 is shown to the user as
    // section 1.
    const int withoutRoom = m_offer.SectionWithoutRoom();
    if (withoutRoom >= 0)
        notes.append(InterfaceText(kNoRoomForProfileText).arg(withoutRoom + 1).arg(m_offer.GetSection(withoutRoom)->m_strName));
    else if (m_offer.GetEuroPrice() == COffer::kInvalidPrice)
        notes.append(InterfaceText(914806));
    else if (m_offer.Figures().m_curUnitPrice == COffer::kInvalidPrice)
        notes.append(InterfaceText(914805));
    QStringList names;
    for (const int index : m_offer.SectionsWithoutOwnPrice()) {
        // the list is the last complete pricing's: sections deleted since then are not named
        if (index >= m_offer.GetSectionCount())
            continue;
        const CBaseSect& section = *m_offer.GetSection(index);
        const QString name = section.m_strName.trimmed().isEmpty() ? QStringLiteral("%1").arg(section.GetTypeCode())
                                                                    : section.m_strName.trimmed();
        // Index 2 with the name "Filter" reads "3. Filter"; a section with a blank name is listed
        // by its type code.
        names.append(QStringLiteral("%1. %2").arg(index + 1).arg(name));
    }
    if (!names.isEmpty())
        notes.append(InterfaceText(914802) + u' ' + names.join(QStringLiteral(", ")));
    if (m_offer.Unit().m_nTechCompartment != 0)
        notes.append(InterfaceText(914803));
    // An empty panel list gets a note only when the unit has sections and the first note has not
    // already said that the casing cannot be built.
    if (withoutRoom < 0 && m_offer.GetSectionCount() > 0 && m_offer.UnitCasing().m_arrModulePanels.isEmpty())
        notes.append(InterfaceText(914804));
    // With no notes the joined text is empty, which clears those of an earlier calculation.
    m_values.value(Notes)->setText(notes.join(u'\n'));
}

bool CDlgPrezzi::StoreExtraPrices(bool report)
{
    // Text still being typed in the current cell has to reach the grid first, or the loop would
    // read the cell's old content.
    m_grid->TransferCurrentCell();
    GridCore& grid = m_grid->Grid();
    // The lines are collected aside and replace the unit's only after every row has been read, so
    // one bad amount changes nothing.
    QList<przextra> lines;
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        const QString amount = grid.GetValueRowCol(row, 2);
        const std::optional<double> value = ReadTypedNumber(amount);
        // Text that is no number and a number outside the range are both refused, each with its
        // own message below. The first test also protects the access to the value in the second.
        if (!value || !ExtraAmountField().range.Contains(*value)) {
            if (report) {
                // The bad cell becomes the current one before the message opens, so the user finds
                // it when the message closes.
                grid.SetCurrentCell(row, 2);
                if (!value)
                    platform::showMessage(InterfaceText(kNotANumberText).arg(amount.trimmed()), QString(),
                                          platform::MessageButtons::Ok, platform::MessageIcon::Warning);
                else
                    AcceptInput(ExtraAmountField(), *value);
            }
            return false;
        }
        przextra line;
        // A longer description is cut without a message: of 300 characters the first 255 are kept.
        line.DESCR = grid.GetValueRowCol(row, 1).left(kDescriptionLength);
        line.PREZZO = Currency::fromDouble(*value);
        lines.append(line);
    }
    // The whole list is replaced, so rows deleted in the grid disappear from the unit here, and an
    // empty grid leaves it without extra lines.
    m_offer.EditLines().m_arrExtraPrices = lines;
    // what the unit holds now, in the interface language's form
    for (int row = 1; row <= grid.GetRowCount(); ++row)
        grid.SetValueRange(GridRange(row, 2), FormatCurrency(lines.at(row - 1).PREZZO));
    return true;
}

// The new row exists in the grid alone until StoreExtraPrices runs. The click moved the focus to
// the button, so it is given back to the grid with the description cell current, ready for typing.
void CDlgPrezzi::OnAddRow()
{
    GridCore& grid = m_grid->Grid();
    grid.InsertRows(grid.GetRowCount() + 1, 1);
    grid.SetCurrentCell(grid.GetRowCount(), 1);
    m_grid->setFocus();
}

void CDlgPrezzi::OnDeleteRow()
{
    // Text being typed is transferred before the removal, so no pending edit is left for a row
    // that is about to go.
    m_grid->TransferCurrentCell();
    GridCore& grid = m_grid->Grid();
    int row = 0;
    int col = 0;
    // Row 0 is the heading row and must stay.
    if (grid.GetCurrentCell(row, col) && row > 0)
        grid.RemoveRows(row, row);
}

// Changes the currency and rate without pricing: the amounts on the page stay those of the last
// calculation until the next one.
void CDlgPrezzi::OnCurrencyChanged()
{
    const QVariant rate = m_currency->GetSelectedValue(3);
    // A currency whose list entry holds no number as its rate is still accepted; the unit then
    // goes on with the rate from the edit.
    const bool withRate = rate.typeId() == QMetaType::Double;
    // the list's rate meets the range a typed rate meets: refused, the unit keeps its currency and
    // its rate, and the list shows that currency again
    if (withRate && !ExchangeRateField().range.Contains(rate.toDouble())) {
        platform::showMessage(InterfaceText(kListRateRefusedText)
                                  .arg(m_currency->GetCurText(), InputRefusalText(ExchangeRateField(), rate.toDouble())),
                              QString(), platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        // The refusal comes before ReadControls, so nothing has reached the unit and its own
        // currency can simply be selected again.
        m_currency->SelectItemData(m_offer.Unit().m_nIdCurrency);
        return;
    }
    // ReadControls has to come first: the rate field still shows the old currency's rate and would
    // overwrite the new one. It also takes over discounts typed but not yet calculated, which
    // WriteControls would otherwise replace with the unit's old values.
    ReadControls();
    if (withRate)
        m_offer.EditUnit().m_dExchangeRate = rate.toDouble();
    WriteControls();
}

// Takes the same path as OnCalculatePrice but shows no progress and no prices. When the price is
// below zero, the unit keeps the new values although the sheet stays open.
bool CDlgPrezzi::OnOK()
{
    if (!TakeControls())
        return false;
    if (!StoreExtraPrices(true))
        return false;
    m_offer.CreateDetailDump();
    return !RefuseNegativePrice();
}

// Nothing can hold up Cancel: a failed read of the lines gives no message, and a price below zero
// is not reported. The term fields are not read, so terms typed since the last calculation or
// currency change are dropped.
void CDlgPrezzi::OnCancel()
{
    // lines that do not all read leave the unit's lines as they were
    StoreExtraPrices(false);
    m_offer.CreateDetailDump();
}
