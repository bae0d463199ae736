/*
 * Writes the report grid as an RTF document whose sections are labelled with the offer number and
 * the unit's letters. UnitSections derives the sections from the price lines and the grid's row
 * breaks, and WriteRtf passes them with the header lines and control ids to the writer. Both count
 * grid rows from 1, with the price summary on top.
 */
#include "reports/CPrnGridView.h"

#include "charts/CGXFanGraphControl.h"
#include "charts/CGXMollierControl.h"
#include "offer/COffer.h"
#include "offer/UnitLetters.h"
#include "platform/grid/CCoreGrid.h"
#include "reports/ReportPagePrinter.h"
#include "reports/ReportRtfWriter.h"

#include <QSaveFile>
#include <algorithm>

namespace {

// The document's sections: the price summary in front, then one per unit, each from the forced
// break that follows the previous one's last row.
QList<ReportRtfWriter::Section> UnitSections(const COffer* offer, int summaryRows, const QList<int>& breaks)
{
    QList<ReportRtfWriter::Section> sections;
    if (!offer)
        return sections;
    const QString number = offer->Header().m_strOfferNumber;
    if (summaryRows > 0)
        sections.append({1, QStringLiteral("Off. N° %1").arg(number)});
    int firstRow = summaryRows + 1;
    for (const cip1& line : offer->Lines().m_arrPriceLines) {
        // Lines without a position are not units, and a last row before firstRow means that the
        // unit has no rows left to claim here.
        if (line.m_nPosition < 1 || line.m_nReportRows < firstRow)
            continue;
        sections.append({firstRow, QStringLiteral("Off. N° %1/%2").arg(number, UnitLetters(line.m_nPosition))});
        // The search takes the first match, so the breaks must ascend. With 48 summary rows and
        // breaks at 49 and 120, a unit ending on row 119 starts at 49 and the next one at 120.
        const auto next = std::find_if(breaks.begin(), breaks.end(), [&](int row) { return row > line.m_nReportRows; });
        if (next == breaks.end())
            break;
        firstRow = *next;
    }
    // No price line gave a section, so everything below the summary becomes one section for the
    // current unit.
    if (sections.isEmpty() || (summaryRows > 0 && sections.size() == 1))
        sections.append({summaryRows + 1, QStringLiteral("Off. N° %1/%2").arg(number, UnitLetters(offer->Unit().m_nUnitPos))});
    return sections;
}

} // namespace

bool CPrnGridView::WriteRtf(const ReportPagePrinter& pages, const QString& path, QString* error) const
{
    ReportRtfWriter writer(*m_grid, m_grid->PrintSettings().margins);
    writer.SetPictureControls({kBitmapControlId, kPictureControlId, CGXFanGraphControl::kControlId,
                               CGXMollierControl::kControlId, kCadControlId});
    writer.SetRichTextControl(kRichTextControlId);
    const CCoreGrid& header = pages.Header();
    writer.SetHeaderLines({header.GetValueRowCol(1, 2), header.GetValueRowCol(2, 2), header.GetValueRowCol(3, 2)});
    writer.SetSections(UnitSections(m_pOffer, m_nSummaryRows, m_grid->GetRowBreaks()));
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failure at any step leaves an existing
    // file as it was.
    if (!file.open(QIODevice::WriteOnly) || !writer.Write(file) || !file.commit()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
