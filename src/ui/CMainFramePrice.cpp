// The price command of the main window: the unit price sheet, after which the unit bar shows the
// price; a unit with a price (or extra price lines) may be saved. While a section is incomplete
// the command is greyed, and its tip and the status bar say which section and what it lacks.
#include "ui/CMainFrame.h"

#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "offer/przextra.h"
#include "offer/widgets/CDlgPrezziSheet.h"
#include "platform/uikit/CommandRouter.h"
#include "platform/uikit/StatusBar.h"
#include "sections/base/CBaseSect.h"
#include "ui/CommandIds.h"

#include <QAction>

#include <array>

namespace {

// "No price until section %1 (%2) is complete: %3", and what the section lacks
constexpr int kTextNoPriceUntil = 25173;
constexpr int kTextLacksUnitModel = 25174;
constexpr int kTextLacksCatalogueData = 25175;
constexpr int kTextLacksCalculation = 25176;

// The first incomplete section by its place and name, and what it lacks; empty when every
// section is complete.
QString IncompleteSectionText(const COffer& offer)
{
    const COffer::IncompleteSection incomplete = offer.FirstIncompleteSection();
    if (incomplete.index < 0)
        return QString();
    const int lack = incomplete.lack == COffer::SectionLack::UnitModel         ? kTextLacksUnitModel
                     : incomplete.lack == COffer::SectionLack::CatalogueData ? kTextLacksCatalogueData
                                                                              : kTextLacksCalculation;
    return InterfaceText(kTextNoPriceUntil)
        .arg(incomplete.index + 1)
        .arg(offer.GetSection(incomplete.index)->m_strName, InterfaceText(lack));
}

// What the price sheet leaves in the unit, also when it is cancelled: the extra lines as edited,
// the terms an earlier calculation took, and the price worked out with them.
struct PriceSheetResult
{
    qint32 currency = 0;
    double exchangeRate = 0.0;
    std::array<double, 3> discountsPct{};
    Currency transportPerM3;
    QList<przextra> extraLines;
    Currency unitPrice;

    explicit PriceSheetResult(const COffer& offer)
        : currency(offer.Unit().m_nIdCurrency)
        , exchangeRate(offer.Unit().m_dExchangeRate)
        , discountsPct{offer.Unit().m_dDiscount, offer.Unit().m_dDiscount1, offer.Unit().m_dDiscount2}
        , transportPerM3(offer.Unit().m_curTransport)
        , extraLines(offer.Lines().m_arrExtraPrices)
        , unitPrice(offer.Figures().m_curUnitPrice)
    {
    }
    bool operator==(const PriceSheetResult&) const = default;
};

} // namespace

void CMainFrame::SetPriceCommandHandlers()
{
    m_commands->setHandler(CommandId::PriceCalculation, [this] { OnPriceCalculation(); });
    connect(m_commands, &platform::CommandRouter::commandsUpdated, this, &CMainFrame::ExplainGreyedPrice);
}

void CMainFrame::ExplainGreyedPrice()
{
    QAction* price = m_commands->action(CommandId::PriceCalculation);
    const QString reason = price->isEnabled() ? QString() : IncompleteSectionText(*m_document.GetOffer());
    QString tip;
    GetToolbarButtonToolTipText(CommandId::PriceCalculation, tip);
    price->setToolTip(reason.isEmpty() ? tip : tip + u'\n' + reason);
    price->setStatusTip(reason);
    // the prompt pane keeps whatever else was written there since
    if (m_statusBar->paneText(0) == m_priceGreyedReason)
        m_statusBar->setPaneText(0, reason);
    m_priceGreyedReason = reason;
}

void CMainFrame::OnPriceCalculation()
{
    // the price is of what the forms show: a value typed and not yet taken (a fan's duty, which
    // may choose another fan) goes into its section first, as before a save
    m_document.UpdateAllViews(nullptr, HintWriteControls);
    // the price counts the junctions that a complete unit needs
    ArrangeJunctions();
    m_document.UpdateAllViews(nullptr, HintWriteGrids);
    COffer& offer = *m_document.GetOffer();
    const PriceSheetResult before(offer);
    CDlgPrezziSheet sheet(QStringLiteral("Calcolo prezzi"), m_document, this);
    // OK takes the sheet's currency, discounts, transport and extra prices; a cancelled sheet
    // keeps its edited lines, priced. Either is a change to save only when the unit's terms or
    // price now differ: a look at the price of a saved unit changes nothing.
    sheet.exec();
    if (PriceSheetResult(offer) != before)
        offer.MarkChanged();
    UpdateUnitBar();
}
