// The price command of the main window: the unit price sheet, after which the unit bar shows the
// price; a unit with a price (or extra price lines) may be saved.
#include "ui/CMainFrame.h"

#include "offer/CZEFDoc.h"
#include "offer/widgets/CDlgPrezziSheet.h"
#include "platform/uikit/CommandRouter.h"
#include "ui/CommandIds.h"

void CMainFrame::SetPriceCommandHandlers()
{
    m_commands->setHandler(CommandId::PriceCalculation, [this] { OnPriceCalculation(); });
}

void CMainFrame::OnPriceCalculation()
{
    m_document.UpdateAllViews(nullptr, HintWriteGrids);
    CDlgPrezziSheet sheet(QStringLiteral("Calcolo prezzi"), m_document, this);
    if (sheet.exec() == QDialog::Accepted)
        UpdateUnitBar();
}
