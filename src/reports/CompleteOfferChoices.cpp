/*
 * Holds the print choices as copies of the offer's header values until Apply writes them back. The
 * setters exist for the two choices with side effects on the header; the other choices are plain
 * fields that the caller changes directly.
 */
#include "reports/CompleteOfferChoices.h"

#include "app/AppGlobals.h"
#include "offer/COffer.h"

CompleteOfferChoices::CompleteOfferChoices(COffer& offer, Mode mode)
    : printDrawing(offer.Header().m_bPrintUnitDrawing)
    , printPrices(offer.Header().m_bPrintPrice)
    , summaryOnly(offer.Header().m_bPrintSummaryOnly)
    , discounts{offer.Header().m_dOfferDiscount1, offer.Header().m_dOfferDiscount2, offer.Header().m_dOfferDiscount3}
    , m_offer(offer)
    , m_mode(mode)
    , m_bPrintSummary(offer.Header().m_bPrintSummary)
    , m_bServiceTerminal(offer.Header().m_bHeaderFlag)
{
    // the CAD output is asked anew each time
    offer.EditHeader().m_bPrintCadSheet = false;
    offer.EditHeader().m_bSaveCadFile = false;
}

bool CompleteOfferChoices::PdfEnabled() const
{
    return m_mode == Mode::Print && g_bPdfAvailable;
}

bool CompleteOfferChoices::RtfEnabled() const
{
    return m_mode == Mode::Print && g_bRtfAvailable;
}

void CompleteOfferChoices::SetPrintSummary(bool on)
{
    m_bPrintSummary = on;
    if (on)
        return;
    // Cleared in the copy and in the header, so switching the summary on again does not bring the
    // option back.
    summaryOnly = false;
    m_offer.EditHeader().m_bPrintSummaryOnly = false;
}

void CompleteOfferChoices::SetServiceTerminal(bool on)
{
    m_bServiceTerminal = on;
    m_offer.EditHeader().m_bHeaderFlag = on;
}

void CompleteOfferChoices::Apply()
{
    // The service terminal is absent here because its setter has already written it.
    OfferHeader& header = m_offer.EditHeader();
    header.m_bPrintUnitDrawing = printDrawing;
    header.m_bPrintPrice = printPrices;
    header.m_bPrintSummary = m_bPrintSummary;
    // summaryOnly is a public field and can be set while the summary is off, so the pair is
    // checked again.
    header.m_bPrintSummaryOnly = m_bPrintSummary && summaryOnly;
    // In a preview this is false, so both CAD options are stored as off even if their fields are
    // set.
    const bool cad = CadEnabled();
    header.m_bPrintCadSheet = cad && cadSheet;
    header.m_bSaveCadFile = cad && dwgFile;
    header.m_dOfferDiscount1 = discounts[0];
    header.m_dOfferDiscount2 = discounts[1];
    header.m_dOfferDiscount3 = discounts[2];
}
