/*
 * Runs the editor for the program's translated texts: a language list, a grid with one row per
 * text number, and a button that opens the current cell in a dialog. OnInitDialog has to succeed
 * first, as it opens the database, the session and the grid that the rest works on.
 * OpenTranslations loads the grid both at the start and at each change of language. Texts typed in
 * the grid and texts from the dialog both go into the grid, whose write-backs name the table of
 * each column.
 */
#include "app/widgets/CArLinguaggi.h"

#include "app/AppDatabases.h"
#include "app/CLanguage.h"
#include "app/TranslationTexts.h"
#include "app/widgets/CDlgEditDesc.h"
#include "controls/CDAOCombo.h"
#include "platform/grid/GridQueryCore.h"
#include "platform/grid/widgets/GridQueryWnd.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr int kEditButtonText = 991300;

} // namespace

CArLinguaggi::CArLinguaggi(const QString& languageName, const CLanguage& texts, QWidget* parent)
    : QWidget(parent)
    , m_texts(texts)
    , m_languageName(languageName)
    , m_label(new QLabel(this))
    , m_language(new CDAOCombo(this))
    , m_grid(new GridQueryWnd(this))
    , m_find(new QPushButton(this))
    , m_edit(new QPushButton(this))
{
    m_language->setEditable(true);
    // The user may type into the list to find a language, but what is typed does not become an
    // entry.
    m_language->setInsertPolicy(QComboBox::NoInsert);
    m_label->setBuddy(m_language);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_label, 0, 0);
    layout->addWidget(m_language, 0, 1);
    layout->addWidget(m_find, 0, 3);
    layout->addWidget(m_edit, 0, 4);
    // Column 2 holds no widget and takes the spare width, which pushes both buttons to the right.
    layout->setColumnStretch(2, 1);
    layout->addWidget(m_grid, 1, 0, 1, 5);
    m_edit->setEnabled(false);
    connect(m_find, &QPushButton::clicked, this, [this] { m_grid->ShowFindDialog(false); });
    // Qt does not support exceptions that leave a slot, so the edit runs inside reportExceptions.
    connect(m_edit, &QPushButton::clicked, this, [this] { platform::reportExceptions([this] { OnEditText(); }); });
    connect(&m_grid->Grid(), &GridCore::cellEdited, this, [this] { m_textsEdited = true; });
    connect(&m_grid->Grid(), &GridCore::currentCellChanged, this, &CArLinguaggi::UpdateEditButton);
}

CArLinguaggi::~CArLinguaggi() = default;

bool CArLinguaggi::OnInitDialog()
{
    // The chain fixes the order: the data source, then the session and the grid on top of it, then
    // the query, which needs both. The first failure ends the start-up.
    if (!OpenDatabase(QStringLiteral("language"), m_dataSource,
                      DatabaseSettings(platform::profile(), QStringLiteral("language")))
        || !m_session.Open(m_dataSource) || !m_grid->QueryGrid().Open(m_dataSource)
        || !OpenTranslations(m_languageName))
        return false;
    QString text;
    m_find->setText(m_texts.GetText(24010, text));
    m_label->setText(m_texts.GetText(24000, text));
    m_edit->setText(m_texts.GetText(kEditButtonText, text));

    m_language->OpenSession(&m_dataSource, 1, 2);
    if (m_language->OpenQuery(QStringLiteral("SELECT IDLANG, DESCR FROM LINGUAGGI ORDER BY IDLANG")))
        m_language->FillFromRowset();
    // the list's own search: the first language that begins with the setting
    const QString setting = platform::profile().readText(QStringLiteral("Options"), QStringLiteral("Language"));
    // No match gives -1 and leaves the list's selection as it is.
    const int item = m_language->findText(setting, Qt::MatchStartsWith);
    if (item >= 0)
        m_language->setCurrentIndex(item);
    // Connected only now, so that filling the list and selecting the setting do not load the
    // translations a second time.
    connect(m_language, &CDAOCombo::currentIndexChanged, this, &CArLinguaggi::OnSelchangeLanguage);

    m_grid->Initialize();
    SetTextColumnWidths();
    return true;
}

bool CArLinguaggi::OpenTranslations(const QString& language)
{
    // the language names its table: only an existing table reaches the statement
    const bool third = language != QStringLiteral("English") && language != QStringLiteral("Finnish");
    if (third && !HasLanguageTable(m_session, language))
        return false;
    const TranslationTexts texts = TranslationTexts::For(m_session, language);
    GridQueryCore& grid = m_grid->QueryGrid();
    if (!grid.Query(texts.statement))
        return false;

    // The members change only after the query has succeeded, so a failure leaves them naming the
    // former language and its column count.
    m_languageName = language;
    m_textColumns = texts.textColumns;
    // Set again after every query, because column 5 belongs to the table of the language just
    // chosen.
    for (const auto& [col, target] : texts.writeBacks)
        grid.SetWriteBack(col, target);
    QString text;
    // Row 0 is the header row.
    grid.SetValueRange(GridRange(0, TranslationTexts::kGroupColumn), m_texts.GetText(908010, text));
    grid.SetValueRange(GridRange(0, TranslationTexts::kNumberColumn), m_texts.GetText(908011, text));
    UpdateEditButton();
    return true;
}

void CArLinguaggi::OnSelchangeLanguage()
{
    const QString language = m_language->GetCurText();
    if (language.isEmpty() || !OpenTranslations(language))
        return;
    SetTextColumnWidths();
    m_grid->Grid().Redraw();
}

void CArLinguaggi::SetTextColumnWidths()
{
    // group and number as wide as their headers, the texts share the rest of the grid's width
    GridCore& grid = m_grid->Grid();
    const QFontMetrics metrics(m_grid->horizontalHeader()->font());
    for (int col : {TranslationTexts::kGroupColumn, TranslationTexts::kNumberColumn}) {
        // Three average characters are added as a margin, and a column is only ever widened: a
        // header of 50 pixels with characters of 7 asks for 71, so a column of 60 grows to 71 and
        // one of 90 stays.
        const int header = metrics.horizontalAdvance(grid.GetValueRowCol(0, col)) + 3 * metrics.averageCharWidth();
        grid.SetColWidth(col, col, std::max(grid.GetColWidth(col), header));
    }
    // Two texts stretch columns 3 to 4, three texts columns 3 to 5.
    m_grid->SetStretchColumns(TranslationTexts::kFirstTextColumn, TranslationTexts::kFirstTextColumn + m_textColumns - 1);
}

void CArLinguaggi::UpdateEditButton()
{
    int row = 0;
    int col = 0;
    const GridQueryCore& grid = m_grid->QueryGrid();
    // GetCurrentCell fills row and col, so it must come first; without a current cell the button
    // is off.
    m_edit->setEnabled(grid.GetCurrentCell(row, col) && grid.IsCellEditable(row, col));
}

void CArLinguaggi::OnEditText()
{
    int row = 0;
    int col = 0;
    GridQueryCore& grid = m_grid->QueryGrid();
    // Checked here again, since the button's state dates from the last change of cell or query.
    if (!grid.GetCurrentCell(row, col) || !grid.IsCellEditable(row, col))
        return;
    CDlgEditDesc editor(m_texts, this);
    editor.SetText(grid.GetValueRowCol(row, col));
    if (editor.exec() != QDialog::Accepted)
        return;
    // EditRole is the role Qt's own cell editors store with, so the dialog's text enters the grid
    // as a typed one does.
    grid.setData(grid.CellIndex(row, col), editor.GetText(), Qt::EditRole);
}
