/*
 * Shows one fan's chart in a dialog and turns the fan's data sheet into a PDF file, a preview or a
 * printout. The constructor only builds the widgets; OnInitDialog has to run before they have
 * texts, languages and a drawn chart. The three output buttons meet in PrintFanSheet, which builds
 * a new sheet for each click, so no sheet is carried over from one click to the next. The chosen
 * language reaches the sheet through the global g_PrintLanguage, not as an argument.
 */
#include "reports/widgets/CDlgVentGraph.h"

#include "app/AppDatabases.h"
#include "app/InterfaceText.h"
#include "charts/widgets/FanGraphWidget.h"
#include "controls/CDAOCombo.h"
#include "controls/CProgressBar.h"
#include "platform/settings/Profile.h"
#include "platform/uikit/DialogUnits.h"
#include "platform/uikit/StatusBar.h"
#include "reports/CStampaVentGraphRpt.h"
#include "reports/widgets/ReportPreviewWindow.h"
#include "sections/fans/CVentMandata.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCaptionText = 13250;
constexpr int kLanguageText = 29520;
constexpr int kExportText = 27280;
constexpr int kPreviewText = 12550;
constexpr int kPrintText = 12540;

} // namespace

CDlgVentGraph::CDlgVentGraph(CVentMandata& fan, COffer& offer, QWidget* parent)
    : platform::Dialog(parent)
    , m_fan(fan)
    , m_offer(offer)
    , m_chart(new FanGraphWidget)
    , m_language(new CDAOCombo(this))
    , m_languageLabel(new QLabel(this))
    , m_export(new QPushButton(this))
    , m_preview(new QPushButton(this))
    , m_print(new QPushButton(this))
    , m_ok(new QPushButton(this))
{
    // Set before the units are made, since dialog units scale with the font: with the order
    // reversed the minimum sizes would be measured for another font.
    setFont(QFont(QStringLiteral("Verdana"), 8));
    const platform::DialogUnits units(font());
    // the chart takes the room of the dialog's chart area
    m_chart->setMinimumSize(units.toPixels(0, 0, 330, 200).size());
    m_language->setMinimumWidth(units.toPixels(0, 0, 90, 12).width());
    m_languageLabel->setBuddy(m_language);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* chartArea = new QVBoxLayout(frame);
    // The chart was created without a parent; once in this layout it belongs to the frame and is
    // destroyed with it.
    chartArea->addWidget(m_chart);

    auto* controls = new QHBoxLayout;
    controls->addWidget(m_languageLabel);
    controls->addWidget(m_language);
    controls->addStretch();
    for (QPushButton* button : {m_export, m_preview, m_print, m_ok})
        controls->addWidget(button);
    m_ok->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(controls);

    connect(m_export, &QPushButton::clicked, this, [this] { PrintFanSheet(kExport); });
    connect(m_preview, &QPushButton::clicked, this, [this] { PrintFanSheet(kPreview); });
    connect(m_print, &QPushButton::clicked, this, [this] { PrintFanSheet(kPrint); });
    connect(m_ok, &QPushButton::clicked, this, &CDlgVentGraph::accept);
}

bool CDlgVentGraph::OnInitDialog()
{
    m_language->OpenSession(&g_DataSourceLanguage, 1, 2);
    // When the query cannot be opened the list is left unfilled, and the stored setting is still
    // passed to the combo.
    if (m_language->OpenQuery(QStringLiteral("SELECT * FROM LINGUAGGI ORDER BY IDLANG")))
        m_language->FillFromRowset();
    m_language->SelectTextOrSet(
        platform::profile().readText(QStringLiteral("Options"), QStringLiteral("StampaLang"), QStringLiteral("English")));

    // The old lines and the image name go first, so that the fan draws into an emptied chart.
    m_chart->Chart().RemoveAllLines();
    m_chart->Chart().nomeImmagine.clear();
    m_fan.DrawViewSymbol(&m_chart->Chart());

    setWindowTitle(InterfaceText(kCaptionText));
    m_languageLabel->setText(InterfaceText(kLanguageText));
    m_export->setText(InterfaceText(kExportText));
    m_preview->setText(InterfaceText(kPreviewText));
    m_print->setText(InterfaceText(kPrintText));
    m_ok->setText(QStringLiteral("OK"));
    return true;
}

void CDlgVentGraph::PrintFanSheet(int kind)
{
    // Held by a unique_ptr because the preview takes the sheet over; after an export or a print it
    // is destroyed when this call ends.
    auto sheet = std::make_unique<CStampaVentGraphRpt>(m_fan);
    QString written;
    {
        CProgressBar progress(CProgressBar::GetStatusBar(), QString(), 40, 100);
        const QString language = m_language->GetCurText();
        // Opened before the cover pages are added, so that they are built with the chosen language
        // in force. With no language selected, the one already open stays.
        if (!language.isEmpty())
            g_PrintLanguage.Open(language);
        sheet->AddCoverPages(m_offer, &progress);
        sheet->ReportMissingTemplates();
        switch (kind) {
        case kExport:
            sheet->SetOutput(CPrnGridView::Output::Pdf);
            // The name is kept only when printing succeeds; while it is empty, the status bar
            // message at the end is skipped.
            if (sheet->Print())
                written = sheet->LastWrittenFile();
            break;
        case kPreview: {
            // The dialog closes first, and the preview gets the dialog's parent instead of the
            // dialog, so its life is not tied to this one.
            accept();
            // the window owns the sheet, so the print it offers outlives neither
            CStampaVentGraphRpt* shown = sheet.get();
            // The plain pointer is taken before the move, because sheet is null afterwards.
            ShowPreview(std::move(sheet), [shown] {
                shown->SetOutput(CPrnGridView::Output::Printer);
                shown->SetPrinter(QString());
                shown->Print();
            }, parentWidget());
            break;
        }
        case kPrint:
            sheet->SetOutput(CPrnGridView::Output::Printer);
            sheet->SetPrinter(QString());
            sheet->Print();
            break;
        // Another kind still builds the sheet but gives no output.
        default:
            break;
        }
    }
    // after the bar has given its pane back
    if (platform::StatusBar* bar = CProgressBar::GetStatusBar(); bar && !written.isEmpty())
        bar->showWrittenFile(written);
}
