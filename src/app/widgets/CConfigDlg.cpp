/*
 * Shows the program's settings in a form and writes them back when the user accepts. The
 * constructor builds the widgets without values or translated labels; OnInitDialog must run next,
 * since it reads the settings, opens the language database and fills fields, lists and labels from
 * them. From then on m_options holds the settings as last read or stored. On accept, a copy of it
 * takes the typed values, passes the margin and language checks and is stored as a whole, so a
 * refusal at any point leaves both the settings and m_options as they were.
 */
#include "app/widgets/CConfigDlg.h"

#include "app/AppDatabases.h"
#include "app/CLanguage.h"
#include "controls/CDAOCombo.h"
#include "app/InputField.h"
#include "app/widgets/NumberField.h"
#include "controls/CEditHNum.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"
#include "platform/settings/Profile.h"
#include "platform/uikit/BrowseEdit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// captions of the firm's web address and postal address
constexpr int kTextWeb = 991700;
constexpr int kTextAddress = 991701;

// The printing margins, in pixels of the 96-dpi page raster: none, up to about 5 cm.
constexpr NumberRange kMarginRange{0.0, 200.0};
// Margins are kept as int, so a typed 12.5 has to be refused before ReadFields converts it; the
// conversion would cut it to 12.
constexpr int kWhole = 0;

// Creates a field that its parent owns and deletes, with an object name by which findChild can
// reach it.
template <class Field>
Field* makeField(QWidget* parent, const char* name)
{
    auto* field = new Field(parent);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

} // namespace

// Members are initialised in the order the class declares them, and Qt's default tab order follows
// the order in which widgets are created. Moving a field's declaration in the class therefore
// changes where the Tab key goes, even if the grid below stays the same.
CConfigDlg::CConfigDlg(ConfigTargets targets, QWidget* parent)
    : platform::Dialog(parent)
    , m_targets(targets)
    , m_userName(makeField<CEditH>(this, "UserName"))
    , m_userEMail(makeField<CEditH>(this, "UserEMail"))
    , m_firm(makeField<CEditH>(this, "Firm"))
    , m_telephone(makeField<CEditH>(this, "Telephone"))
    , m_fax(makeField<CEditH>(this, "Fax"))
    , m_mobile(makeField<CEditH>(this, "Mobile"))
    , m_web(makeField<CEditH>(this, "Web"))
    , m_address(makeField<CEditH>(this, "Address"))
    , m_sharedDatabasePath(makeField<platform::BrowseEdit>(this, "SharedDatabasePath"))
    , m_drawingsPath(makeField<platform::BrowseEdit>(this, "DrawingsPath"))
    , m_reportPath(makeField<platform::BrowseEdit>(this, "ReportPath"))
    , m_pdfPath(makeField<platform::BrowseEdit>(this, "PdfPath"))
    , m_rtfPath(makeField<platform::BrowseEdit>(this, "RtfPath"))
    , m_exportPath(makeField<platform::BrowseEdit>(this, "ExportPath"))
    , m_askName(makeField<QCheckBox>(this, "AskName"))
    , m_language(makeField<CDAOCombo>(this, "Language"))
    , m_printLanguage(makeField<CDAOCombo>(this, "PrintLanguage"))
    , m_lowFrequencyFans(makeField<QCheckBox>(this, "LowFrequencyFans"))
    , m_skipDefaultValues(makeField<QCheckBox>(this, "SkipDefaultValues"))
    , m_topMargin(makeField<CEditHNum>(this, "TopMargin"))
    , m_leftMargin(makeField<CEditHNum>(this, "LeftMargin"))
    , m_bottomMargin(makeField<CEditHNum>(this, "BottomMargin"))
    , m_rightMargin(makeField<CEditHNum>(this, "RightMargin"))
    , m_pdfPrinter(makeField<CDAOCombo>(this, "PdfPrinter"))
{
    // a language is one of the list: the language database has texts for those alone
    for (CEditHNum* margin : {m_topMargin, m_leftMargin, m_bottomMargin, m_rightMargin})
        margin->SetRange(kMarginRange.min, kMarginRange.max);
    // Set here once, because SetTexts does not cover this box.
    m_lowFrequencyFans->setText(platform::uiText(908041, QStringLiteral("Enable fans below 46 Hz")));
    // kept in the settings, but not offered
    m_skipDefaultValues->hide();
    m_pdfPrinter->hide();

    // The grid has four columns, two pairs of label and field. A field added at column 0 has its
    // label in column 0 and itself in column 1; one added at column 2 uses columns 2 and 3. A span
    // of 3 stretches the field over columns 1 to 3, so nothing else fits in that row.
    auto* grid = new QGridLayout;
    // a label with its text number, and its field
    const auto add = [&](int textNumber, QWidget* field, int row, int column, int span = 1) {
        auto* label = new QLabel(this);
        label->setBuddy(field);
        // The label stays empty until SetTexts looks up its number.
        m_labels.append({label, textNumber});
        grid->addWidget(label, row, column);
        grid->addWidget(field, row, column + 1, 1, span);
    };
    add(29500, m_userName, 0, 0);
    add(29650, m_userEMail, 0, 2);
    add(29610, m_firm, 1, 0);
    add(29620, m_telephone, 1, 2);
    add(29630, m_fax, 2, 0);
    add(29640, m_mobile, 2, 2);
    add(kTextWeb, m_web, 3, 0, 3);
    add(kTextAddress, m_address, 4, 0, 3);
    add(29560, m_sharedDatabasePath, 5, 0, 3);
    add(29570, m_drawingsPath, 6, 0, 3);
    add(29580, m_reportPath, 7, 0, 3);
    add(166610, m_pdfPath, 8, 0, 3);
    add(166620, m_rtfPath, 9, 0, 3);
    add(25896, m_exportPath, 10, 0, 3);
    grid->addWidget(m_askName, 11, 1, 1, 3);
    add(29510, m_language, 12, 0);
    add(29520, m_printLanguage, 12, 2);
    add(29670, m_topMargin, 13, 0);
    add(29680, m_leftMargin, 13, 2);
    add(29690, m_bottomMargin, 14, 0);
    add(29700, m_rightMargin, 14, 2);
    grid->addWidget(m_lowFrequencyFans, 15, 1, 1, 3);
    grid->addWidget(m_skipDefaultValues, 16, 1, 1, 3);
    grid->addWidget(m_pdfPrinter, 17, 1, 1, 3);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("&Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Ok"));
    ok->setDefault(true);
    // Kept in a member because SetTexts replaces this text with the translated one.
    m_cancel = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    m_cancel->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CConfigDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CConfigDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

CConfigDlg::~CConfigDlg() = default;

// The order matters: the settings come first because the database's own settings and all fields
// depend on them, and the lists need the open data source. On failure it returns before any field
// is filled.
bool CConfigDlg::OnInitDialog()
{
    const platform::Profile& profile = platform::profile();
    m_options = ConfigOptions::Read(profile, m_targets);
    if (!OpenDatabase(QStringLiteral("language"), m_dataSource, DatabaseSettings(profile, QStringLiteral("language")))
        || !m_session.Open(m_dataSource))
        return false;
    ShowOptions();
    for (platform::BrowseEdit* folder :
         {m_sharedDatabasePath, m_drawingsPath, m_reportPath, m_pdfPath, m_rtfPath, m_exportPath})
        folder->EnableFolderBrowseButton();
    FillLanguages(*m_language, m_options.languageName);
    FillLanguages(*m_printLanguage, m_options.printLanguage);
    FillPrinters();
    SetTexts();
    return true;
}

// Leaves out the two languages and the printer, which can be selected once their lists are filled;
// FillLanguages and FillPrinters do that.
void CConfigDlg::ShowOptions()
{
    const ConfigOptions& o = m_options;
    m_userName->setText(o.userName);
    m_userEMail->setText(o.userEMail);
    m_firm->setText(o.firm.name);
    m_telephone->setText(o.firm.telephone);
    m_fax->setText(o.firm.fax);
    m_mobile->setText(o.firm.mobile);
    m_web->setText(o.firm.web);
    m_address->setText(o.firm.address);
    m_sharedDatabasePath->setText(o.sharedDatabasePath);
    m_drawingsPath->setText(o.drawingsPath);
    m_reportPath->setText(o.reportPath);
    m_pdfPath->setText(o.pdfPath);
    m_rtfPath->setText(o.rtfPath);
    m_exportPath->setText(o.exportPath);
    m_askName->setChecked(o.askName);
    m_lowFrequencyFans->setChecked(o.lowFrequencyFans);
    m_skipDefaultValues->setChecked(o.skipDefaultValues);
    m_topMargin->setText(QString::number(o.topMargin));
    m_leftMargin->setText(QString::number(o.leftMargin));
    m_bottomMargin->setText(QString::number(o.bottomMargin));
    m_rightMargin->setText(QString::number(o.rightMargin));
}

void CConfigDlg::FillLanguages(CDAOCombo& combo, const QString& selected)
{
    combo.OpenSession(&m_dataSource, 1, 2);
    if (combo.OpenQuery(QStringLiteral("SELECT * FROM LINGUAGGI ORDER BY IDLANG")))
        combo.FillFromRowset();
    // Runs even when the query did not open, so the combo is still given the current setting,
    // which ReadFields later takes back from its text.
    combo.SelectTextOrSet(selected);
}

// Virtual so that a subclass can supply its own list. It is reached from OnInitDialog, not from
// the constructor, where a subclass's override would not yet be called.
QStringList CConfigDlg::PrinterNames() const
{
    return QPrinterInfo::availablePrinterNames();
}

void CConfigDlg::FillPrinters()
{
    m_pdfPrinter->clear();
    m_pdfPrinter->addItems(PrinterNames());
    // A combo box makes the first item current when items are added to an empty list; this clears
    // that, so a setting that matches no printer selects none.
    m_pdfPrinter->setCurrentIndex(-1);
    // the list's own search: the first name that begins with the setting, from the second item
    // on and round to the first
    const int count = m_pdfPrinter->count();
    // With three printers i runs 1, 2, 3 and item runs 1, 2, 0. If items 0 and 2 both begin with
    // the setting, item 2 is therefore chosen. With no printers the loop is not entered, so there
    // is no division by zero.
    for (int i = 1; i <= count; ++i) {
        const int item = i % count;
        if (m_pdfPrinter->itemText(item).startsWith(m_options.pdfPrinter, Qt::CaseInsensitive)) {
            m_pdfPrinter->setCurrentIndex(item);
            break;
        }
    }
}

void CConfigDlg::SetTexts()
{
    QString text;
    for (const auto& [label, number] : m_labels)
        label->setText(m_targets.language.GetText(number, text));
    m_askName->setText(m_targets.language.GetText(166630, text));
    m_skipDefaultValues->setText(m_targets.language.GetText(29550, text));
    m_cancel->setText(m_targets.language.GetText(26005, text));
    setWindowTitle(m_targets.language.GetText(29590, text));
}

// Checks the margins before copying anything else and stops at the first one refused. By then
// earlier margins may already be written to the options passed in, so the caller must pass a copy
// it can throw away.
bool CConfigDlg::ReadFields(ConfigOptions& o)
{
    // each margin named with its range in the message that refuses it
    const struct
    {
        CEditHNum* field;
        int nameText;
        int* margin;
    } margins[] = {{m_topMargin, 29670, &o.topMargin},
                   {m_leftMargin, 29680, &o.leftMargin},
                   {m_bottomMargin, 29690, &o.bottomMargin},
                   {m_rightMargin, 29700, &o.rightMargin}};
    for (const auto& [field, nameText, margin] : margins) {
        // The margin still holds the stored value here and serves as the one to fall back on: with
        // 40 stored, a typed 250 lies above the limit of 200, so the user is told and the field
        // shows 40 again.
        const std::optional<double> typed = UseNumberField(*field, *margin, InputField{nameText, kMarginRange, kWhole});
        if (!typed) {
            // The field has the focus again after the message, so the next key typed replaces the
            // value put back.
            field->selectAll();
            return false;
        }
        *margin = int(*typed);
    }
    o.userName = m_userName->text();
    o.userEMail = m_userEMail->text();
    o.firm.name = m_firm->text();
    o.firm.telephone = m_telephone->text();
    o.firm.fax = m_fax->text();
    o.firm.mobile = m_mobile->text();
    o.firm.web = m_web->text();
    o.firm.address = m_address->text();
    o.sharedDatabasePath = m_sharedDatabasePath->text();
    o.drawingsPath = m_drawingsPath->text();
    o.reportPath = m_reportPath->text();
    o.pdfPath = m_pdfPath->text();
    o.rtfPath = m_rtfPath->text();
    o.exportPath = m_exportPath->text();
    o.askName = m_askName->isChecked();
    o.lowFrequencyFans = m_lowFrequencyFans->isChecked();
    // The box is hidden, so this returns the value ShowOptions put into it.
    o.skipDefaultValues = m_skipDefaultValues->isChecked();
    o.pdfPrinter = m_pdfPrinter->GetCurText();
    // either language as typed or chosen: a typed one that has no table is refused below
    o.languageName = m_language->currentText();
    o.printLanguage = m_printLanguage->currentText();
    return true;
}

// Needs the session that OnInitDialog opened, for the table check.
void CConfigDlg::accept()
{
    ConfigOptions options = m_options;
    if (!ReadFields(options))
        return;
    // a language is a table of the language database: one that has none cannot be chosen
    for (auto [combo, language] : {std::pair{m_language, options.languageName},
                                   std::pair{m_printLanguage, options.printLanguage}}) {
        // The interface language is checked first; the focus goes to the list whose language was
        // refused, and the dialog stays open with nothing stored.
        if (!HasLanguageTable(m_session, language)) {
            combo->setFocus();
            return;
        }
    }
    options.Store(platform::profile(), m_targets);
    // Keeps the dialog's own copy equal to what was just stored, as a later accept starts from it.
    m_options = options;
    platform::Dialog::accept();
}
