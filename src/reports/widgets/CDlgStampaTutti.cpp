/*
 * Lets the user set the choices for printing a complete offer, working on a CompleteOfferChoices
 * object held by reference. The constructor builds the controls without captions; OnInitDialog
 * then loads the stored choices, sets the texts and brings the dependent controls into line. The
 * summary and service terminal boxes write to the choices as soon as they are clicked, while the
 * other boxes in the table and the discounts are copied in OnOK, once every discount has passed
 * its checks.
 */
#include "reports/widgets/CDlgStampaTutti.h"

#include "app/InputField.h"
#include "app/InterfaceText.h"
#include "app/widgets/NumberField.h"
#include "controls/CEditHNum.h"
#include "platform/messages/MessageBox.h"
#include "reports/CompleteOfferChoices.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// check boxes and their captions, in the dialog's order; 1249 has no text number of its own here
constexpr std::pair<int, int> kChecks[] = {
    {CDlgStampaTutti::PrintDrawing, 27250}, {CDlgStampaTutti::PrintPrices, 27260},
    {CDlgStampaTutti::ExportPdf, 27280},    {CDlgStampaTutti::ExportRtf, 912500},
    {CDlgStampaTutti::CadSheet, 27251},     {CDlgStampaTutti::DwgFile, 27252},
    {CDlgStampaTutti::ServiceTerminal, 167210}, {CDlgStampaTutti::PrintSummary, 27290},
    {CDlgStampaTutti::SummaryOnly, 27300},
};
// the Word choices, with captions of their own
constexpr int kWordChecks[] = {CDlgStampaTutti::WordDocument, CDlgStampaTutti::WordDocumentOnly};

// The order counts: field i here shows and supplies discounts[i] of the choices, in ShowChoices
// and in OnOK alike.
constexpr int kDiscountEdits[] = {CDlgStampaTutti::OfferDiscount1, CDlgStampaTutti::OfferDiscount2,
                                  CDlgStampaTutti::OfferDiscount3};
// "Offer discounts": a share of each unit's price, a negative one a surcharge, as the unit's own;
// the price counts one above the whole as none
constexpr int kOfferDiscountsText = 27310;

} // namespace

CDlgStampaTutti::CDlgStampaTutti(CompleteOfferChoices& choices, QWidget* parent)
    : platform::Dialog(parent)
    , m_choices(choices)
    , m_discountLabel(new QLabel(this))
    , m_percentLabel(new QLabel(QStringLiteral("%"), this))
{
    auto* checks = new QGridLayout;
    int place = 0;
    // Two boxes to a row, filled left to right: place 3 goes to row 1, column 1. Reordering
    // kChecks therefore moves the boxes on screen.
    for (const auto& [id, text] : kChecks) {
        auto* check = new QCheckBox(this);
        m_checks.insert(id, check);
        checks->addWidget(check, place / 2, place % 2);
        ++place;
    }
    // the Word pair side by side on a row of its own
    const int wordRow = (place + 1) / 2;
    // The nine boxes above leave place at 9, so wordRow is 5; the ninth box stands alone in row 4.
    // Rounding up keeps the pair off a half-filled row.
    for (int column = 0; column < 2; ++column) {
        auto* check = new QCheckBox(this);
        m_checks.insert(kWordChecks[column], check);
        checks->addWidget(check, wordRow, column);
    }
    // Takes references to both boxes, so it can only be made after the loop has created them.
    m_wordChecks.emplace(choices, *m_checks.value(WordDocument), *m_checks.value(WordDocumentOnly));
    auto* discounts = new QHBoxLayout;
    discounts->addWidget(m_discountLabel);
    for (const int id : kDiscountEdits) {
        auto* edit = new CEditHNum(this);
        edit->m_bAllowDecimal = true;
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000000.00")) + 12);
        m_discounts.insert(id, edit);
        discounts->addWidget(edit);
    }
    discounts->addWidget(m_percentLabel);
    discounts->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    // The handlers run inside reportExceptions because an exception must not travel through Qt's
    // event loop.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { platform::reportExceptions([this] { OnOK(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgStampaTutti::reject);
    // The clicked signal comes from the user's action and not from setChecked, so filling the
    // boxes in ShowChoices does not call these handlers. That is why OnInitDialog calls
    // OnPrintSummary itself.
    connect(m_checks.value(PrintSummary), &QCheckBox::clicked, this,
            [this] { platform::reportExceptions([this] { OnPrintSummary(); }); });
    connect(m_checks.value(ServiceTerminal), &QCheckBox::clicked, this,
            [this] { platform::reportExceptions([this] { OnServiceTerminal(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(checks);
    layout->addLayout(discounts);
    layout->addWidget(buttons);
}

bool CDlgStampaTutti::OnInitDialog()
{
    ShowChoices();
    m_checks.value(ExportPdf)->setEnabled(m_choices.PdfEnabled());
    m_checks.value(ExportRtf)->setEnabled(m_choices.RtfEnabled());
    for (const int id : {CadSheet, DwgFile})
        m_checks.value(id)->setEnabled(m_choices.CadEnabled());

    setWindowTitle(InterfaceText(102730));
    for (const auto& [id, text] : kChecks)
        m_checks.value(id)->setText(InterfaceText(text));
    m_wordChecks->SetTexts();
    m_discountLabel->setText(InterfaceText(27310));
    m_cancel->setText(InterfaceText(40000));
    // Must follow ShowChoices, since it reads the summary box and would otherwise write an
    // unfilled state back to the choices.
    OnPrintSummary();
    return true;
}

void CDlgStampaTutti::ShowChoices()
{
    const CompleteOfferChoices& c = m_choices;
    m_checks.value(PrintDrawing)->setChecked(c.printDrawing);
    m_checks.value(ExportPdf)->setChecked(c.pdf);
    m_checks.value(ExportRtf)->setChecked(c.rtf);
    m_checks.value(ServiceTerminal)->setChecked(c.ServiceTerminal());
    m_checks.value(PrintPrices)->setChecked(c.printPrices);
    m_checks.value(PrintSummary)->setChecked(c.PrintSummary());
    m_checks.value(SummaryOnly)->setChecked(c.summaryOnly);
    m_checks.value(CadSheet)->setChecked(c.cadSheet);
    m_checks.value(DwgFile)->setChecked(c.dwgFile);
    for (std::size_t i = 0; i < std::size(kDiscountEdits); ++i)
        m_discounts.value(kDiscountEdits[i])->SetValue(c.discounts[i]);
    m_wordChecks->Show();
}

// The new state is stored first because SummaryControlsEnabled is then asked of the same choices.
// Disabling the discount fields leaves their figures in place.
void CDlgStampaTutti::OnPrintSummary()
{
    m_choices.SetPrintSummary(m_checks.value(PrintSummary)->isChecked());
    const bool on = m_choices.SummaryControlsEnabled();
    for (const int id : kDiscountEdits)
        m_discounts.value(id)->setEnabled(on);
    m_checks.value(SummaryOnly)->setEnabled(on);
    // OnOK copies this box without looking at whether it is enabled, so a tick left behind would
    // still count.
    if (!on)
        m_checks.value(SummaryOnly)->setChecked(false);
}

void CDlgStampaTutti::OnServiceTerminal()
{
    m_choices.SetServiceTerminal(m_checks.value(ServiceTerminal)->isChecked());
}

void CDlgStampaTutti::OnOK()
{
    // Collected apart from the choices, so that a refusal at the third field leaves the first two
    // stored discounts as they were.
    std::array<double, 3> discounts{};
    for (std::size_t i = 0; i < std::size(kDiscountEdits); ++i) {
        CEditHNum& edit = *m_discounts.value(kDiscountEdits[i]);
        // an empty discount is none
        const std::optional<double> value = edit.text().trimmed().isEmpty() ? 0.0 : edit.Value();
        // No value means the text could not be read as a number; the dialog stays open with that
        // text selected for retyping.
        if (!value) {
            platform::showMessage(InterfaceText(995800), QString(), platform::MessageButtons::Ok,
                                  platform::MessageIcon::Warning);
            edit.setFocus();
            edit.selectAll();
            return;
        }
        if (!kDiscountRange.Contains(*value)) {
            // refused with the field and its range named, the discount held before shown again
            UseNumberField(edit, m_choices.discounts[i], InputField{kOfferDiscountsText, kDiscountRange});
            return;
        }
        discounts[i] = *value;
    }
    CompleteOfferChoices& c = m_choices;
    c.printDrawing = m_checks.value(PrintDrawing)->isChecked();
    // A box that is ticked but disabled counts as off, so a stored PDF choice is dropped when PDF
    // is not available; RTF is treated the same way.
    c.pdf = m_checks.value(ExportPdf)->isEnabled() && m_checks.value(ExportPdf)->isChecked();
    c.rtf = m_checks.value(ExportRtf)->isEnabled() && m_checks.value(ExportRtf)->isChecked();
    c.printPrices = m_checks.value(PrintPrices)->isChecked();
    c.summaryOnly = m_checks.value(SummaryOnly)->isChecked();
    c.cadSheet = m_checks.value(CadSheet)->isChecked();
    c.dwgFile = m_checks.value(DwgFile)->isChecked();
    c.discounts = discounts;
    // Runs after the last assignment so that it works on the complete set, and before accept, so
    // that an exception from it leaves the dialog open.
    c.Apply();
    accept();
}
