/*
 * Shows the air treatment of an offer as a chart above a table of section states. OnInitDialog
 * lends the chart the offer's list of points once; after that each OnSetActive has the offer
 * rebuild the list, refills the table and repaints. The page keeps no copy of the states, so a
 * change in the offer appears at the next OnSetActive.
 */
#include "offer/widgets/CDlgTratGraph.h"

#include "app/InterfaceText.h"
#include "charts/widgets/MollierChartWidget.h"
#include "offer/COffer.h"
#include "platform/values/LocaleNumbers.h"
#include "sections/base/CBaseSect.h"

#include <QHeaderView>
#include <iterator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// the columns: section, season, inlet °C and %, outlet °C and %
constexpr int kHeaderTexts[] = {21470, 21471, 21472, 21473, 21474, 21475};
constexpr int kWinterText = 21476;
constexpr int kSummerText = 21477;
// the states to a tenth of a degree and of a percent
constexpr int kStateDecimals = 1;

} // namespace

CDlgTratGraph::CDlgTratGraph(COffer& offer, QWidget* parent)
    : QWidget(parent)
    , m_offer(offer)
    , m_chart(new MollierChartWidget(this))
    , m_treatments(new QTableWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    m_chart->setMinimumSize(400, 300);
    // Stretch factors 3 and 1: the chart gets about three quarters of the height to share out, the
    // table the rest.
    layout->addWidget(m_chart, 3);
    QStringList headers;
    for (const int text : kHeaderTexts)
        headers.append(InterfaceText(text));
    m_treatments->setColumnCount(int(headers.size()));
    m_treatments->setHorizontalHeaderLabels(headers);
    m_treatments->verticalHeader()->hide();
    m_treatments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treatments->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(m_treatments, 1);
}

void CDlgTratGraph::OnInitDialog()
{
    // The chart borrows a pointer into the offer. The offer has to outlive the chart, and the list
    // has to stay the same object: it may be refilled, as OnSetActive does, but not moved
    // elsewhere.
    m_chart->Chart().listaPunti = &m_offer.Treatment().m_arrTreatmentSteps;
}

void CDlgTratGraph::OnSetActive()
{
    // The points are rebuilt before update(), since the chart draws from the very list this call
    // fills.
    m_offer.BuildTreatmentPoints();
    FillTreatments();
    m_chart->update();
}

void CDlgTratGraph::FillTreatments()
{
    const QList<COffer::SectionTreatment> rows = m_offer.SectionTreatments();
    m_treatments->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const COffer::SectionTreatment& t = rows[row];
        const CBaseSect* section = m_offer.GetSection(t.index);
        // t.index counts from 0 and the user's numbering from 1, so index 0 gives "1" and the
        // section's name. If the offer returns no section for the index, the number stands alone.
        const QString name = QStringLiteral("%1 %2").arg(t.index + 1).arg(section ? InterfaceText(section->m_nNameText) : QString());
        // The order has to match kHeaderTexts, which sets the column count and the captions. A new
        // column needs an entry in both.
        const QString cells[] = {name,
                                 InterfaceText(t.winter ? kWinterText : kSummerText),
                                 ShownNumberText(t.inlet.temp, kStateDecimals),
                                 ShownNumberText(t.inlet.ur, kStateDecimals),
                                 ShownNumberText(t.outlet.temp, kStateDecimals),
                                 ShownNumberText(t.outlet.ur, kStateDecimals)};
        for (int column = 0; column < int(std::size(cells)); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Columns 0 and 1 are words and stay left-aligned; the four numbers from column 2 on
            // are set to the right.
            if (column > 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // leaks nothing.
            m_treatments->setItem(row, column, item);
        }
    }
}
