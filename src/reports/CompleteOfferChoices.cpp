#include "reports/CompleteOfferChoices.h"

#include "app/AppGlobals.h"
#include "offer/COffer.h"

CompleteOfferChoices::CompleteOfferChoices(COffer& offer, Mode mode)
    : printDrawing(offer.m_bPrintUnitDrawing)
    , printPrices(offer.m_bPrintPrice)
    , summaryOnly(offer.m_bPrintSummaryOnly)
    , discounts{offer.m_dOfferDiscount1, offer.m_dOfferDiscount2, offer.m_dOfferDiscount3}
    , m_offer(offer)
    , m_mode(mode)
    , m_bPrintSummary(offer.m_bPrintSummary)
    , m_bServiceTerminal(offer.m_bHeaderFlag)
{
    // the CAD output is asked anew each time
    offer.m_bPrintCadSheet = false;
    offer.m_bSaveCadFile = false;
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
    summaryOnly = false;
    m_offer.m_bPrintSummaryOnly = false;
}

void CompleteOfferChoices::SetServiceTerminal(bool on)
{
    m_bServiceTerminal = on;
    m_offer.m_bHeaderFlag = on;
}

void CompleteOfferChoices::Apply()
{
    m_offer.m_bPrintUnitDrawing = printDrawing;
    m_offer.m_bPrintPrice = printPrices;
    m_offer.m_bPrintSummary = m_bPrintSummary;
    m_offer.m_bPrintSummaryOnly = m_bPrintSummary && summaryOnly;
    const bool cad = CadEnabled();
    m_offer.m_bPrintCadSheet = cad && cadSheet;
    m_offer.m_bSaveCadFile = cad && dwgFile;
    m_offer.m_dOfferDiscount1 = discounts[0];
    m_offer.m_dOfferDiscount2 = discounts[1];
    m_offer.m_dOfferDiscount3 = discounts[2];
}
