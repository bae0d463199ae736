// The save commands of the main window: the offer information sheet first, then the offer, or
// the unit as a new template, saved with the progress on the status bar.
#include "ui/CMainFrame.h"

#include "offer/CZEFDoc.h"
#include "app/InterfaceText.h"
#include "controls/CProgressBar.h"
#include "offer/COffer.h"
#include "offer/OfferInfoChoices.h"
#include "offer/OfferInfoPrompt.h"
#include "offer/widgets/CDlgNumeroOfferta.h"
#include "offer/widgets/CInfoOfferSheet.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/uikit/WaitCursor.h"
#include "ui/CZEFView.h"
#include "ui/CommandIds.h"

#include <QCloseEvent>
#include <QGuiApplication>

namespace {

// the question before unsaved changes would be lost, and why a unit cannot be saved yet
constexpr int kTextSaveChanges = 25170;
constexpr int kTextNotSavableYet = 25171;
// a unit template holds at least one section
constexpr int kTextTemplateNeedsASection = 994250;

// The save runs under the wait cursor; the number of a new offer is asked with the usual one.
class NumberWithoutWaitCursor : public OfferNumberPrompt
{
public:
    explicit NumberWithoutWaitCursor(OfferNumberPrompt& prompt) : m_prompt(prompt) {}
    bool AskOfferNumber(QString& number) override
    {
        QGuiApplication::restoreOverrideCursor();
        const bool accepted = m_prompt.AskOfferNumber(number);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        return accepted;
    }

private:
    OfferNumberPrompt& m_prompt;
};

// the sheet itself, where no one answers in its place
class InfoSheetPrompt : public OfferInfoPrompt
{
public:
    explicit InfoSheetPrompt(QWidget* parent) : m_parent(parent) {}
    bool AskOfferInfo(OfferInfoChoices& choices) override
    {
        CInfoOfferSheet sheet(InterfaceText(27000), choices, m_parent);
        return sheet.exec() == QDialog::Accepted;
    }

private:
    QWidget* m_parent;
};

} // namespace

void CMainFrame::SetSaveCommandHandlers()
{
    m_commands->addCommand(CommandId::SaveUnitAsTemplate);
    m_commands->setHandler(CommandId::SaveOffer, [this] { OnSaveOffer(); });
    // a unit is saved once it has a price (the price command) or extra price lines
    m_commands->setUpdateHandler(CommandId::SaveOffer, [this](platform::CommandState& state) {
        const COffer& offer = *m_document.GetOffer();
        state.Enable((offer.HasPrice() || !offer.Lines().m_arrExtraPrices.isEmpty()) && !offer.Session().m_bProductionMode);
    });
    m_commands->setHandler(CommandId::SaveUnitAsTemplate, [this] { OnSaveUnitAsTemplate(); });
    // the keys of a unit of the offers database mean nothing in the templates database
    m_commands->setUpdateHandler(CommandId::SaveUnitAsTemplate, [this](platform::CommandState& state) {
        state.Enable(m_document.GetOffer()->Session().m_bTemplateMode);
    });
}

bool CMainFrame::AskToSaveChanges()
{
    if (!m_document.GetOffer()->HasUnsavedChanges())
        return true;
    switch (platform::showMessage(InterfaceText(kTextSaveChanges), QString(), platform::MessageButtons::YesNoCancel,
                                  platform::MessageIcon::Question)) {
    case platform::MessageAnswer::No:
        return true;
    case platform::MessageAnswer::Yes:
        if (m_commands->state(CommandId::SaveOffer).enabled)
            return OnSaveOffer();
        platform::showMessage(InterfaceText(kTextNotSavableYet), QString(), platform::MessageButtons::Ok,
                              platform::MessageIcon::Warning);
        return false;
    default:
        return false;
    }
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (AskToSaveChanges()) {
        // the layout kept for the next run is the unit drawing's, with the palette
        if (m_bProductionMode)
            OnToggleProductionView();
        QMainWindow::closeEvent(event);
    } else
        event->ignore();
}

void CMainFrame::SetSavePrompts(OfferInfoPrompt* info, OfferNumberPrompt* number)
{
    m_pInfoPrompt = info;
    m_pNumberPrompt = number;
}

bool CMainFrame::OnSaveOffer()
{
    return SaveWithInfoSheet(false);
}

bool CMainFrame::OnSaveUnitAsTemplate()
{
    return SaveWithInfoSheet(true);
}

bool CMainFrame::AskOfferInfo(OfferInfoChoices& choices)
{
    InfoSheetPrompt sheet(this);
    return (m_pInfoPrompt ? *m_pInfoPrompt : sheet).AskOfferInfo(choices);
}

bool CMainFrame::SaveWithInfoSheet(bool asTemplate)
{
    COffer& offer = *m_document.GetOffer();
    if (asTemplate && offer.GetSectionCount() == 0) {
        platform::showMessage(InterfaceText(kTextTemplateNeedsASection), QString(), platform::MessageButtons::Ok,
                              platform::MessageIcon::Warning);
        return false;
    }
    OfferInfoChoices choices(offer, asTemplate ? OfferInfoChoices::Mode::SaveTemplate : OfferInfoChoices::Mode::Save);
    if (!AskOfferInfo(choices))
        return false;

    bool saved = false;
    {
        const platform::WaitCursor wait;
        m_document.UpdateAllViews(nullptr, HintWriteControls);
        CProgressBar progress(m_statusBar, QString(), 40, 100);
        progress.SetRangeAndStep(0, offer.GetSectionCount() + 1, 1);
        if (asTemplate) {
            saved = offer.SaveUnitAsTemplate(&progress);
        } else {
            CDlgNumeroOfferta numberDialog(this);
            NumberWithoutWaitCursor number(m_pNumberPrompt ? *m_pNumberPrompt : numberDialog);
            saved = offer.SaveOffer(number, &progress);
        }
        UpdateUnitBar();
    }
    // the template list shows the new template with its picture
    if (asTemplate && saved)
        m_pMainView->WriteTemplatePicture();
    OnUpdateFrameTitle();
    UpdateStatusPanes();
    return saved;
}
