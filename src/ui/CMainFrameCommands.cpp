// The offer and unit commands of the main window: new offer and new unit, also as unit
// templates, open template, delete unit and delete offer, size selection.
#include "ui/CMainFrame.h"

#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "app/CHintObj.h"
#include "offer/CZEFDoc.h"
#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "offer/StoredOffers.h"
#include "offer/widgets/CSelAHUDlgSheet.h"
#include "offer/widgets/CSelOfferDlg.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/uikit/WaitCursor.h"
#include "ui/CDlgStart.h"
#include "ui/CWorkspaceBar.h"
#include "ui/CZEFView.h"
#include "ui/CommandIds.h"

#include <QComboBox>

namespace {

// ApplyUnitModel keeps the return model and the split where it is given this
constexpr int kKeepValue = 99;
// HintRecompute carries what to recompute: 2 the whole unit after a new model
constexpr int kRecomputeNewModel = 2;
// the line of the delete question that says the offer goes with its last unit
constexpr int kTextOfferGoesToo = 25172;
// the title of the sheet that opens a unit template
constexpr int kOpenTemplateTitleText = 28001;

} // namespace

void CMainFrame::SetOfferCommandHandlers()
{
    platform::CommandRouter& commands = *m_commands;
    for (const int id : {CommandId::NewTemplateOffer, CommandId::NewTemplateUnit, CommandId::OpenTemplate})
        commands.addCommand(id);
    commands.setHandler(CommandId::NewOffer, [this] { OnNewOffer(); });
    commands.setHandler(CommandId::NewUnit, [this] { OnNewUnit(); });
    commands.setHandler(CommandId::NewTemplateOffer, [this] { OnNewTemplateOffer(); });
    commands.setHandler(CommandId::NewTemplateUnit, [this] { OnNewTemplateUnit(); });
    commands.setHandler(CommandId::OpenTemplate, [this] { OnOpenTemplate(); });
    commands.setHandler(CommandId::DeleteUnit, [this] { OnDeleteUnit(); });
    commands.setHandler(CommandId::DeleteOffer, [this] { OnDeleteOffer(); });
    commands.setHandler(CommandId::SizeSelection, [this] { OnSizeSelection(); });

    // a unit is added to a stored offer; a template is one unit of its own
    commands.setUpdateHandler(CommandId::NewUnit, [this](platform::CommandState& state) {
        const COffer& offer = *m_document.GetOffer();
        state.Enable(offer.Header().m_nIdOffer != -1 && !offer.Session().m_bProductionMode && !offer.Session().m_bTemplateMode);
    });
    commands.setUpdateHandler(CommandId::NewTemplateUnit, [this](platform::CommandState& state) {
        state.Enable(m_document.GetOffer()->Session().m_bTemplateMode);
    });
    const auto hasStoredUnits = [this](platform::CommandState& state) {
        state.Enable(!m_document.GetOffer()->Units().m_arrUnitRows.isEmpty());
    };
    commands.setUpdateHandler(CommandId::DeleteUnit, hasStoredUnits);
    commands.setUpdateHandler(CommandId::DeleteOffer, hasStoredUnits);
    // the wizard sizes the sections the unit has
    commands.setUpdateHandler(CommandId::SizeSelection, [this](platform::CommandState& state) {
        state.Enable(!m_arrSectionViews.isEmpty() && !m_document.GetOffer()->Session().m_bProductionMode);
    });
}

void CMainFrame::ShowCurrentUnit()
{
    m_pMainView->update();
    UpdateUnitBar();
}

void CMainFrame::StartAfresh(bool newOffer, bool templateMode)
{
    m_pMainView->ResetDrawingState();
    OnRemoveSectionViews();
    COffer& offer = *m_document.GetOffer();
    if (newOffer)
        offer.StartNewOffer(templateMode);
    else
        offer.StartNewUnit(templateMode);
    ShowCurrentUnit();
}

void CMainFrame::OnNewOffer()
{
    if (AskToSaveChanges())
        StartAfresh(true, false);
}

void CMainFrame::OnNewUnit()
{
    if (AskToSaveChanges())
        StartAfresh(false, false);
}

void CMainFrame::OnNewTemplateOffer()
{
    if (AskToSaveChanges())
        StartAfresh(true, true);
}

void CMainFrame::OnNewTemplateUnit()
{
    if (AskToSaveChanges())
        StartAfresh(false, true);
}

void CMainFrame::OnOpenTemplate()
{
    if (!AskToSaveChanges())
        return;
    COffer& offer = *m_document.GetOffer();
    // the sheet lists the templates while the offer is in template mode; what is open stays as
    // it is until a template is chosen
    const bool templateOpen = offer.Session().m_bTemplateMode;
    offer.EditSession().m_bTemplateMode = true;
    CDlgStart sheet(InterfaceText(kOpenTemplateTitleText), m_document, appSessions().m_dbMacchine, this, CDlgStart::OpenOffer, nullptr, 1);
    const bool chosen = sheet.exec() == QDialog::Accepted && sheet.Result() == CDlgStart::OfferChosen;
    offer.EditSession().m_bTemplateMode = templateOpen;
    if (!chosen)
        return;
    m_pMainView->ResetDrawingState();
    // the template chosen in the list, not the offer's first
    if (!sheet.OfferPage()->LoadSelection(offer)) {
        ReportOpenFailure();
        UpdateUnitBar();
        return;
    }
    LoadOpenedUnit();
}

void CMainFrame::OnDeleteUnit()
{
    if (!AskToSaveChanges())
        return;
    COffer& offer = *m_document.GetOffer();
    QString question = InterfaceText(25130) + u'\n' + m_unitCombo->currentText() + QStringLiteral(" ?");
    // the offer goes with its last stored unit
    if (offer.Units().m_arrUnitRows.size() == 1 && offer.Units().m_arrUnitRows.first().IDOFFERRIGHE == offer.Units().m_nIdUnitRow)
        question += u'\n' + InterfaceText(kTextOfferGoesToo);
    if (platform::showMessage(question, QString(), platform::MessageButtons::YesNo, platform::MessageIcon::Question)
        != platform::MessageAnswer::Yes)
        return;
    // the printed report keeps the drawing of the unit that goes
    m_pMainView->WriteDrawingBitmap();
    const platform::WaitCursor wait;
    // the offer removes a template's picture itself
    offer.DeleteUnit();
    StartAfresh(offer.Units().m_arrUnitRows.isEmpty(), offer.Session().m_bTemplateMode);
}

void CMainFrame::OnDeleteOffer()
{
    if (!AskToSaveChanges())
        return;
    const COffer& offer = *m_document.GetOffer();
    const OfferHeader& header = offer.Header();
    const StoredOfferName name{header.m_strProgrs, header.m_nYear, header.m_strCustomer, header.m_strCustomerRef};
    if (platform::showMessage(DeleteOfferQuestion(offer.Session().m_bTemplateMode, name), QString(), platform::MessageButtons::YesNo,
                              platform::MessageIcon::Question)
        != platform::MessageAnswer::Yes)
        return;
    const platform::WaitCursor wait;
    // the whole offer or nothing; the offer tells of a failure itself, and then stays open
    if (m_document.GetOffer()->DeleteOffer())
        StartAfresh(true, false);
}

void CMainFrame::OnSizeSelection()
{
    COffer& offer = *m_document.GetOffer();
    CSelAHUDlgSheet sheet(InterfaceText(27010), offer, appSessions().m_dbMacchine, this);
    // on Cancel the sheet puts the offer back as it found it
    if (sheet.exec() != QDialog::Accepted || sheet.SelectedModel() == -1)
        return;
    ApplySelectedModel(sheet.SelectedModel());
}

void CMainFrame::ApplySelectedModel(int model)
{
    COffer& offer = *m_document.GetOffer();
    // a stored template is resized as it stands on the screen, with what was added since its
    // save, and is then a new unit of the offer the template was opened from; a template unit not
    // stored yet stays a template
    if (offer.Session().m_bTemplateMode && offer.Units().m_nIdUnitRow != -1) {
        offer.EditSession().m_bTemplateMode = false;
        offer.TakeUnitFromTemplate();
        UpdateUnitBar();
    }
    g_bAggiornaVentilatori = false;
    m_document.UpdateAllViews(nullptr, HintWriteControls);
    offer.ApplyUnitModel(model, kKeepValue, kKeepValue);
    offer.MarkChanged();
    offer.ComputeUnitLength();
    offer.ComputeUnitHeight();
    const CHintObj recompute(kRecomputeNewModel);
    m_document.UpdateAllViews(nullptr, HintRecompute, &recompute);
    ArrangeJunctions();
    g_bAggiornaVentilatori = true;

    // the fans re-select theirs on the new model: the return part first
    if (offer.Unit().m_nSplitIndex != -1)
        offer.UpdateViews(1, 0);
    offer.UpdateViews(0, 1);
    offer.EditDrawing().m_bReportPrinting = false;
    // the sections have their lengths and weights on the new model only now
    offer.ComputeUnitFigures();
    ShowCurrentUnit();
}
