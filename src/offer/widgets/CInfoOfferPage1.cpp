/*
 * Lets the user view and edit an offer's header, quantity, save mode and print options, all held
 * in one OfferInfoChoices that the page keeps by reference. The constructor builds the widgets
 * without texts and stores them in hashes by control number; OnInitDialog then sets captions,
 * copies the choices into the controls and hides or disables what the mode does not use. The save
 * radios and the PDF and RTF boxes write to the choices as they are clicked, while the other
 * fields wait for ReadControls, which the sheet calls on OK. A refused quantity stops that copy
 * before its first write.
 */
#include "offer/widgets/CInfoOfferPage1.h"

#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "app/InterfaceText.h"
#include "controls/CDAOCombo.h"
#include "controls/CDateEdit.h"
#include "controls/CEditH.h"
#include "controls/CEditHNum.h"
#include "controls/FormEnterKey.h"
#include "offer/OfferHeader.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

// control numbers of the page
enum Control {
    // The values are the keys of the page's hashes and what callers pass to Edit, Caption, Radio
    // and Check, so two controls in the same hash must not share one.
    DateField = 1009,
    Customer = 1010,
    CustomerRef = 1011,
    Attention = 1012,
    UnitReference = 1014,
    Location = 1016,
    Quantity = 1032,
    FirstOrderText = 1272,  // to 1276
    NewOffer = 1156,
    ChangeUnit = 1157,
    NewUnit = 1158,
    PrintDrawing = 1168,
    Pdf = 1169,
    PrintPrices = 1170,
    Rtf = 1171,
    PrintCadSheet = 1173,
    SaveCadFile = 1174,
    WordDocument = 1228,
    DoNotPrint = 1229,
};

// The order texts have the ids FirstOrderText + 0 to + 4 (1272 to 1276) and the same indexes in
// the choices' orderTexts, so that array must hold at least this many.
constexpr int kOrderTexts = 5;
// the order texts that have a caption of their own; the last caption stands beside the rest
constexpr int kCaptionedOrderTexts = 3;
constexpr int kTextQuantityRefused = 912502;
// an offer quotes at least one unit, and stores the count in 16 bits
constexpr int kLeastQuantity = 1;
// 32767; ReadControls checks against it before it narrows the number to qint16.
constexpr int kMostQuantity = std::numeric_limits<qint16>::max();

using SaveChoice = OfferInfoChoices::SaveChoice;

// Ties each radio to the choice it stands for. The constructor, OnInitDialog and OnSaveModeChanged
// all walk this table, and its order is the order of the radios from top to bottom.
constexpr std::pair<int, SaveChoice> kSaveChoices[] = {
    {NewOffer, SaveChoice::NewOffer}, {ChangeUnit, SaveChoice::ChangeUnit}, {NewUnit, SaveChoice::NewUnit}};

} // namespace

// The choices must outlive the page, since the handlers connected here write to them at any time.
// No handler runs during construction, because the radios are first checked in OnInitDialog.
CInfoOfferPage1::CInfoOfferPage1(OfferInfoChoices& choices, QWidget* parent)
    : QWidget(parent)
    , m_choices(choices)
    , m_date(new CDateEdit(this))
    , m_saveModes(new QGroupBox(this))
    , m_languageCaption(new QLabel(this))
    , m_language(new CDAOCombo(this))
{
    auto* fields = new QGridLayout;
    fields->setColumnStretch(1, 1);
    // The date has an entry among the captions but none in m_edits, as its control is not a
    // CEditH; it is reached through m_date.
    m_captions.insert(DateField, new QLabel(this));
    fields->addWidget(m_captions.value(DateField), 0, 0);
    fields->addWidget(m_date, 0, 1, Qt::AlignLeft);
    // each field takes what the offer stores of it, no more
    const auto textEdit = [this](int length) {
        auto* edit = new CEditH(this);
        edit->setMaxLength(length);
        return edit;
    };
    // Row 0 holds the date. The five texts take rows 1 to 5, the order texts 6 to 10 and the
    // quantity row 11.
    int row = 1;
    for (const int id : {Customer, Location, CustomerRef, Attention, UnitReference})
        AddField(*fields, id, row++, textEdit(kOfferTextLength));
    for (int i = 0; i < kOrderTexts; ++i) {
        const int id = FirstOrderText + i;
        CEditH* edit = textEdit(i == 0 ? kFirstOrderTextLength : kOrderTextLength);
        // Order texts 0 to 2 get a caption through AddField. Texts 3 and 4 (1275 and 1276) go into
        // column 1 alone and have no entry in m_captions, so Caption must not be asked for them.
        if (i < kCaptionedOrderTexts) {
            AddField(*fields, id, row++, edit);
            continue;
        }
        m_edits.insert(id, edit);
        fields->addWidget(edit, row++, 1);
    }
    // Stored in m_edits as a plain CEditH; ReadControls casts it back to CEditHNum to get the
    // number, so another edit type here would give a null pointer there.
    auto* quantity = new CEditHNum(this);
    // room for the most units as the interface language groups them ("32.767")
    quantity->setMaxLength(int(QLocale().toString(kMostQuantity).size()));
    quantity->SetRange(kLeastQuantity, kMostQuantity);
    // Must come before AddField: the fixed width also sets the maximum width, which is how
    // AddField tells a narrow field from a text field.
    quantity->setFixedWidth(quantity->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    AddField(*fields, Quantity, row++, quantity);

    auto* radios = new QVBoxLayout(m_saveModes);
    for (const auto& [id, choice] : kSaveChoices) {
        auto* radio = new QRadioButton(m_saveModes);
        m_radios.insert(id, radio);
        radios->addWidget(radio);
        // A change of radio sends toggled twice, once for the radio that is cleared and once for
        // the one that is set; the test on checked lets one of them through. The signal also comes
        // from setChecked, so OnInitDialog runs this handler too.
        connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                platform::reportExceptions([this] { OnSaveModeChanged(); });
        });
    }

    auto* print = new QGridLayout;
    int printRow = 0;
    // Each pair fills one row, left in column 0 and right in column 1. Four pairs use rows 0 to 3,
    // and the language goes below them in row 4.
    for (const auto& [left, right] : {std::pair{PrintDrawing, PrintPrices}, std::pair{Pdf, Rtf},
                                      std::pair{PrintCadSheet, SaveCadFile}, std::pair{WordDocument, DoNotPrint}}) {
        for (const int id : {left, right}) {
            auto* check = new QCheckBox(this);
            m_checks.insert(id, check);
            print->addWidget(check, printRow, id == left ? 0 : 1);
        }
        ++printRow;
    }
    print->addWidget(m_languageCaption, printRow, 0);
    print->addWidget(m_language, printRow, 1);
    // one output at a time
    connect(m_checks.value(Pdf), &QCheckBox::clicked, this, [this](bool on) {
        // The choices decide what becomes of the other format, and the other box is then read back
        // from them. setChecked does not send clicked, so that update cannot start the other box's
        // handler.
        m_choices.SetPdf(on);
        m_checks.value(Rtf)->setChecked(m_choices.Rtf());
    });
    connect(m_checks.value(Rtf), &QCheckBox::clicked, this, [this](bool on) {
        m_choices.SetRtf(on);
        m_checks.value(Pdf)->setChecked(m_choices.Pdf());
    });
    // Takes references to two of the boxes, so it is made after the loop above has put them in
    // m_checks.
    m_wordChecks = std::make_unique<WordChoiceChecks>(m_choices, *m_checks.value(WordDocument), *m_checks.value(DoNotPrint));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_saveModes);
    layout->addLayout(print);
    layout->addStretch(1);

    AddFormEnterKey(*this, [this] { focusNextChild(); });
}

// Stores the edit and its caption under the same id, so that Edit(id) and Caption(id) belong
// together. As the caption's buddy, the edit gets the focus when a shortcut key in the caption
// text is pressed.
void CInfoOfferPage1::AddField(QGridLayout& fields, int id, int row, CEditH* edit)
{
    auto* caption = new QLabel(this);
    caption->setBuddy(edit);
    m_captions.insert(id, caption);
    m_edits.insert(id, edit);
    fields.addWidget(caption, row, 0);
    // a narrow field keeps its width; a text field shows a line of text
    const bool narrow = edit->maximumWidth() < QWIDGETSIZE_MAX;
    if (!narrow)
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 45);
    fields.addWidget(edit, row, 1, narrow ? Qt::AlignLeft : Qt::Alignment());
}

// The controls are filled before the mode hides or disables them. Saving shows the radios and
// hides all the boxes and the language; print and preview do the reverse through ShowPrintOptions,
// which shows just the boxes that apply.
void CInfoOfferPage1::OnInitDialog()
{
    SetCaptions();
    WriteControls();
    if (m_choices.IsSaveMode()) {
        SetCustomerEnabled(m_choices.CustomerEditable());
        for (int i = 0; i < kOrderTexts; ++i)
            m_edits.value(FirstOrderText + i)->setEnabled(m_choices.OrderTextsEditable());
        // as_const keeps the loop from detaching the hash, which a non-const Qt container may do
        // when iterated.
        for (QCheckBox* check : std::as_const(m_checks))
            check->hide();
        m_languageCaption->hide();
        m_language->hide();
    } else {
        ShowPrintOptions();
    }
    // Runs in every mode, even with the radio box hidden. Checking a radio calls
    // OnSaveModeChanged, which writes the same choice back: with ChangeUnit stored, the second
    // pass checks 1157 and the handler stores ChangeUnit again.
    for (const auto& [id, choice] : kSaveChoices) {
        QRadioButton* radio = m_radios.value(id);
        radio->setChecked(m_choices.saveChoice == choice);
        radio->setEnabled(m_choices.CanChoose(choice));
    }
}

void CInfoOfferPage1::SetCaptions()
{
    const bool templateMode = m_choices.IsTemplate();
    // The template wording of a text has the next number: 27160 for an offer, 27161 for a
    // template. Use this just for numbers with such a twin; 27052 and 27053, or 27250 and 27251,
    // are separate captions and go straight to InterfaceText.
    const auto modeText = [templateMode](int textNumber) {
        return InterfaceText(templateMode ? textNumber + 1 : textNumber);
    };
    m_captions.value(DateField)->setText(modeText(27160));
    m_captions.value(Customer)->setText(modeText(27010));
    m_captions.value(Location)->setText(InterfaceText(27270));
    m_captions.value(CustomerRef)->setText(InterfaceText(27020));
    m_captions.value(Attention)->setText(InterfaceText(27030));
    m_captions.value(UnitReference)->setText(modeText(27050));
    m_captions.value(FirstOrderText)->setText(InterfaceText(27052));
    m_captions.value(FirstOrderText + 1)->setText(InterfaceText(27053));
    m_captions.value(FirstOrderText + 2)->setText(InterfaceText(27054));
    m_captions.value(Quantity)->setText(InterfaceText(102710));
    m_saveModes->setTitle(InterfaceText(27120));
    m_radios.value(NewOffer)->setText(modeText(27130));
    m_radios.value(ChangeUnit)->setText(modeText(27140));
    m_radios.value(NewUnit)->setText(modeText(27150));
    m_checks.value(PrintDrawing)->setText(InterfaceText(27250));
    m_checks.value(PrintPrices)->setText(InterfaceText(27260));
    m_checks.value(PrintCadSheet)->setText(InterfaceText(27251));
    m_checks.value(SaveCadFile)->setText(InterfaceText(27252));
    m_checks.value(Pdf)->setText(InterfaceText(27280));
    m_checks.value(Rtf)->setText(InterfaceText(912500));
    m_wordChecks->SetTexts();
    m_languageCaption->setText(InterfaceText(912501));
    // a template has no customer of its own: its group and name are what the template tree shows
    if (templateMode) {
        // Hiding does not take these fields out of the data flow: WriteControls still fills them
        // and ReadControls still reads them, the quantity check included.
        for (const int id : {CustomerRef, Attention, Location, Quantity}) {
            m_captions.value(id)->hide();
            m_edits.value(id)->hide();
        }
    }
}

// PrintDrawing and PrintPrices are not touched here, so they stay visible in print and preview
// alike.
void CInfoOfferPage1::ShowPrintOptions()
{
    // This is the one place that loads the languages, so a save opens no language session.
    FillLanguages();
    m_saveModes->hide();
    // the documents go with a print; the CAD output with every print and preview, so that a
    // PDF of the unit holds the drawing page its preview showed
    const bool documents = m_choices.mode() == OfferInfoChoices::Mode::Print && g_bPdfAvailable;
    // Both boxes follow one condition: in a preview, or while g_bPdfAvailable is false, RTF is
    // hidden along with PDF.
    for (const int id : {Pdf, Rtf})
        m_checks.value(id)->setVisible(documents);
    for (const int id : {PrintCadSheet, SaveCadFile})
        m_checks.value(id)->setVisible(true);
    for (const int id : {WordDocument, DoNotPrint})
        m_checks.value(id)->setVisible(m_choices.HasWordChoices());
}

void CInfoOfferPage1::FillLanguages()
{
    m_language->OpenSession(&g_DataSourceLanguage, 1, 2);
    // When the query does not open, the list is not filled, but the call below still hands the
    // combo the language from the profile.
    if (m_language->OpenQuery(QStringLiteral("SELECT * FROM LINGUAGGI ORDER BY IDLANG")))
        m_language->FillFromRowset();
    m_language->SelectTextOrSet(
        platform::profile().readText(QStringLiteral("Options"), QStringLiteral("StampaLang"), QStringLiteral("English")));
}

// The counterpart of ReadControls; a field added to one of them belongs in the other as well.
void CInfoOfferPage1::WriteControls()
{
    const OfferInfoChoices& c = m_choices;
    m_date->SetDate(c.date);
    m_edits.value(Customer)->setText(c.customer);
    m_edits.value(Location)->setText(c.location);
    m_edits.value(CustomerRef)->setText(c.customerRef);
    m_edits.value(Attention)->setText(c.attention);
    m_edits.value(UnitReference)->setText(c.unitReference);
    for (int i = 0; i < kOrderTexts; ++i)
        m_edits.value(FirstOrderText + i)->setText(c.orderTexts[std::size_t(i)]);
    // QString::number writes no group mark, so a thousand appears as "1000" and holds no point or
    // comma that the language-dependent reading could take for a decimal sign.
    m_edits.value(Quantity)->setText(QString::number(c.quantity));
    m_checks.value(PrintDrawing)->setChecked(c.printDrawing);
    m_checks.value(PrintPrices)->setChecked(c.printPrices);
    m_checks.value(PrintCadSheet)->setChecked(c.printCadSheet);
    m_checks.value(SaveCadFile)->setChecked(c.saveCadFile);
    m_checks.value(Pdf)->setChecked(c.Pdf());
    m_checks.value(Rtf)->setChecked(c.Rtf());
    m_wordChecks->Show();
}

// The quantity is checked before anything is copied, so after a refusal the choices still hold the
// earlier date, texts and boxes.
bool CInfoOfferPage1::ReadControls()
{
    // read in the interface language's form: an Italian "1.000" is a thousand units
    const std::optional<double> quantity = qobject_cast<CEditHNum*>(m_edits.value(Quantity))->Value();
    // An unreadable text is caught first, as the later tests need a number. Then 2.5 fails because
    // its whole part is 2, 0 is below the least quantity, and 32768 is above the most.
    if (!quantity || std::trunc(*quantity) != *quantity || *quantity < kLeastQuantity || *quantity > kMostQuantity) {
        platform::showMessage(InterfaceText(kTextQuantityRefused));
        return false;
    }
    OfferInfoChoices& c = m_choices;
    c.date = m_date->GetDate();
    c.customer = m_edits.value(Customer)->text();
    c.location = m_edits.value(Location)->text();
    c.customerRef = m_edits.value(CustomerRef)->text();
    c.attention = m_edits.value(Attention)->text();
    c.unitReference = m_edits.value(UnitReference)->text();
    for (int i = 0; i < kOrderTexts; ++i)
        c.orderTexts[std::size_t(i)] = m_edits.value(FirstOrderText + i)->text();
    // The check above leaves whole numbers from 1 to 32767, so the cast loses nothing.
    c.quantity = qint16(*quantity);
    // The save choice, PDF and RTF are not read here: their handlers stored them at the click. The
    // Word boxes are left to m_wordChecks.
    c.printDrawing = m_checks.value(PrintDrawing)->isChecked();
    c.printPrices = m_checks.value(PrintPrices)->isChecked();
    c.printCadSheet = m_checks.value(PrintCadSheet)->isChecked();
    c.saveCadFile = m_checks.value(SaveCadFile)->isChecked();
    c.printLanguage = m_language->GetCurText();
    return true;
}

// Selecting the whole text lets the next key replace the refused number.
void CInfoOfferPage1::FocusQuantity()
{
    m_edits.value(Quantity)->setFocus();
    m_edits.value(Quantity)->selectAll();
}

// Looks for the checked radio itself instead of being told, so it can be called from outside the
// signal too. With no radio checked the stored choice stays.
void CInfoOfferPage1::OnSaveModeChanged()
{
    for (const auto& [id, choice] : kSaveChoices) {
        if (m_radios.value(id)->isChecked())
            m_choices.saveChoice = choice;
    }
    // Asked after the new choice is stored, so that the answer can depend on it.
    SetCustomerEnabled(m_choices.CustomerEditable());
}

// Covers the customer's name, reference and contact together with their captions; the location and
// the unit reference keep their state.
void CInfoOfferPage1::SetCustomerEnabled(bool enabled)
{
    for (const int id : {Customer, CustomerRef, Attention}) {
        m_captions.value(id)->setEnabled(enabled);
        m_edits.value(id)->setEnabled(enabled);
    }
}
