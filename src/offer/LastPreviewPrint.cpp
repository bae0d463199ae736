/*
 * Sends File Print to the command that matches the recorded preview kind. For a complete offer the
 * flag in the offer's drawing data has to be set before the print command runs.
 */
#include "offer/LastPreviewPrint.h"

#include "offer/COffer.h"

void LastPreviewPrint::OnFilePrint(COffer& offer, ReportPrintCommands& commands) const
{
    switch (m_kind) {
    case PreviewKind::PriceDetail:
        commands.PrintPriceDetail();
        break;
    case PreviewKind::UnitReport:
        commands.PrintUnitReport();
        break;
    case PreviewKind::CompleteOffer:
        // the report names its PDF or RTF file after the whole offer
        offer.EditDrawing().m_bPrintCompleteOffer = 1;
        commands.PrintCompleteOffer();
        break;
    case PreviewKind::PanelList:
        commands.PrintPanelList();
        break;
    case PreviewKind::None:
        break;
    }
}
