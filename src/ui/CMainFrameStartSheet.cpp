#include "ui/CMainFrame.h"

#include "app/AppDatabases.h"
#include "offer/CZEFDoc.h"
#include "app/InterfaceText.h"
#include "controls/CWaitDialog.h"
#include "offer/COffer.h"
#include "offer/widgets/CSelOfferDlg.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/CommandRouter.h"
#include "ui/CDlgStart.h"
#include "ui/CZEFView.h"
#include "ui/CommandIds.h"

void CMainFrame::SetStartSheetCommandHandlers()
{
    m_commands->setHandler(CommandId::OpenOffer, [this] { OnOpenOffer(); });
    m_commands->addCommand(CommandId::StartSheet);
    m_commands->setHandler(CommandId::StartSheet, [this] { OnStartSheet(); });
}

bool CMainFrame::LoadOpenedUnit()
{
    bool continueFlag = true;
    CWaitDialog wait(&continueFlag, QString(), InterfaceText(12700));
    CWaitDialog::Pump();
    const bool loaded = LoadUnitSections(&wait);
    UpdateUnitBar();
    m_pMainView->update();
    return loaded;
}

void CMainFrame::OnOpenOffer()
{
    if (!AskToSaveChanges())
        return;
    COffer& offer = *m_document.GetOffer();
    offer.EditSession().m_bTemplateMode = false;
    CDlgStart sheet(InterfaceText(12510), m_document, appSessions().m_dbMacchine, this, CDlgStart::OpenOffer,
                    nullptr, 1);
    if (sheet.exec() != QDialog::Accepted || sheet.Result() != CDlgStart::OfferChosen)
        return;
    m_pMainView->ResetDrawingState();
    if (!sheet.OfferPage()->LoadSelection(offer)) {
        ReportOpenFailure();
        return;
    }
    LoadOpenedUnit();
}

void CMainFrame::ReportOpenFailure()
{
    // a server that cannot be reached, of the offers or of the catalogue, has said so
    if (!m_document.GetOffer()->GetSession().connectionLost() && !appSessions().m_dbMacchine.connectionLost())
        platform::showMessage(QStringLiteral("Can't open selected offer"));
}

bool CMainFrame::OnOpenOfferById(qint32 idOffer)
{
    COffer& offer = *m_document.GetOffer();
    if (!offer.LoadOffer(idOffer, -1)) {
        ReportOpenFailure();
        return false;
    }
    LoadOpenedUnit();
    return true;
}

void CMainFrame::OnReopenOffer()
{
    COffer& offer = *m_document.GetOffer();
    offer.EditSession().m_bTemplateMode = true;
    LoadOpenedUnit();
    // the sections now belong to the offer being edited and are saved with it
    offer.EditSession().m_bTemplateMode = false;
}

void CMainFrame::OnStartSheet()
{
    // every page of the sheet replaces the open unit
    if (!AskToSaveChanges())
        return;
    CDlgStart sheet(InterfaceText(28030), m_document, appSessions().m_dbMacchine, this, CDlgStart::AllPages,
                    nullptr, 3);
    if (sheet.exec() != QDialog::Accepted)
        return;
    COffer& offer = *m_document.GetOffer();
    // a unit made for the open offer joins it, with the offer's header and unit list
    const auto joinHostOffer = [&offer, this] {
        if (offer.Session().m_nTemplateHostOffer == -1)
            return;
        offer.TakeUnitFromTemplate();
        UpdateUnitBar();
    };
    switch (sheet.Result()) {
    case CDlgStart::UnitFromTemplate:
        OnReopenOffer();
        joinHostOffer();
        break;
    case CDlgStart::OfferChosen:
        m_pMainView->ResetDrawingState();
        // the unit chosen in the list, not the offer's first
        if (sheet.OfferPage()->LoadSelection(offer))
            LoadOpenedUnit();
        else
            ReportOpenFailure();
        break;
    case CDlgStart::UnitPrepared:
    case CDlgStart::UnitPreparedAlone:
        // a new unit without sections: the views show its model
        joinHostOffer();
        UpdateUnitBar();
        m_pMainView->update();
        break;
    default:
        break;
    }
}
