/*
 * Wraps the text page in a one-tab dialog and, when the dialog ends, brings the program's text
 * tables up to date. The constructor lays out the widgets with a provisional title and an unnamed
 * tab; OnInitDialog then looks up the real title and opens the page, whose result it returns. The
 * Close button leads through reject to done.
 */
#include "app/widgets/CArchiviSheet.h"

#include "app/CLanguage.h"
#include "app/widgets/AppImages.h"
#include "app/widgets/CArLinguaggi.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CArchiviSheet::CArchiviSheet(const QString& languageName, CLanguage& language, CLanguage& printLanguage,
                             QWidget* parent)
    : platform::Dialog(parent)
    , m_language(language)
    , m_printLanguage(printLanguage)
    , m_tabs(new QTabWidget(this))
    , m_page(new CArLinguaggi(languageName, language, m_tabs))
{
    setWindowTitle(QStringLiteral("Gestione archivi"));
    m_tabs->addTab(m_page, QString());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &CArchiviSheet::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    resize(900, 600);
}

CArchiviSheet::~CArchiviSheet() = default;

bool CArchiviSheet::OnInitDialog()
{
    QString text;
    const QString title = m_language.GetText(12530, text);
    setWindowTitle(title);
    m_tabs->setTabText(0, title);
    m_tabs->setTabIcon(0, AppImages::SmallImages().icon(9));
    return m_page->OnInitDialog();
}

void CArchiviSheet::done(int result)
{
    // the edits are in the database; the text tables hold what they read
    if (m_page->TextsEdited()) {
        // Both tables are read again before the base class ends the dialog, so the caller finds
        // the new texts once it returns.
        m_language.Reload();
        m_printLanguage.Reload();
    }
    platform::Dialog::done(result);
}
