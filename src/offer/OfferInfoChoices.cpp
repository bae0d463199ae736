#include "offer/OfferInfoChoices.h"

#include "app/AppGlobals.h"
#include "offer/COffer.h"

OfferInfoChoices::OfferInfoChoices(COffer& offer, Mode mode)
    : date(QDate::currentDate())
    , customer(offer.m_strCustomer)
    , location(offer.m_strLocality)
    , customerRef(offer.m_strCustomerRef)
    , attention(offer.m_strAttention)
    , unitReference(offer.m_strReference)
    , orderTexts(offer.m_strHeaderLines)
    , quantity(offer.m_nUnitCount)
    , printDrawing(offer.m_bPrintUnitDrawing)
    , printPrices(offer.m_bPrintPrice)
    , validity(offer.m_strValidity)
    , warranty(offer.m_strWarranty)
    , transport(offer.m_strTransport)
    , delivery(offer.m_strDelivery)
    , payment(offer.m_strPayment)
    , notes(offer.m_strNotes)
    , m_offer(offer)
    , m_mode(mode)
{
    // the CAD output is asked anew for every print, and the unit drawing starts unscaled
    offer.m_bPrintCadSheet = false;
    offer.m_bSaveCadFile = false;
    g_bPrintScaledPrn = false;
    g_bDrawPrintScaled = false;

    if (offer.m_bNewOffer)
        saveChoice = SaveChoice::NewOffer;
    else if (offer.m_nIdUnitRow == -1)
        saveChoice = SaveChoice::NewUnit;
    else
        saveChoice = SaveChoice::ChangeUnit;
}

bool OfferInfoChoices::CanChoose(SaveChoice choice) const
{
    if (m_offer.m_bNewOffer)
        return choice == SaveChoice::NewOffer;
    return choice != SaveChoice::ChangeUnit || m_offer.m_nIdUnitRow != -1;
}

bool OfferInfoChoices::CustomerEditable() const
{
    return !IsSaveMode() || saveChoice == SaveChoice::NewOffer || m_offer.m_nUnitPos <= 1;
}

bool OfferInfoChoices::OrderTextsEditable() const
{
    return !IsSaveMode() || m_offer.m_nUnitPos <= 1;
}

bool OfferInfoChoices::TermsEditable() const
{
    return m_offer.m_nUnitPos <= 1;
}

void OfferInfoChoices::SetPdf(bool on)
{
    m_bPdf = on;
    if (on)
        m_bRtf = false;
}

void OfferInfoChoices::SetRtf(bool on)
{
    m_bRtf = on;
    if (on)
        m_bPdf = false;
}

void OfferInfoChoices::Apply()
{
    COffer& offer = m_offer;
    offer.m_strCustomer = customer;
    offer.m_strLocality = location;
    offer.m_strCustomerRef = customerRef;
    offer.m_strAttention = attention;
    offer.m_strReference = unitReference;
    offer.m_strHeaderLines = orderTexts;
    offer.m_nUnitCount = quantity;
    offer.m_bPrintUnitDrawing = printDrawing;
    offer.m_bPrintPrice = printPrices;
    offer.m_bPrintCadSheet = printCadSheet;
    offer.m_bSaveCadFile = saveCadFile;
    offer.m_dtOffer = QDateTime(date, QTime(0, 0));
    offer.m_bNewOffer = saveChoice == SaveChoice::NewOffer;
    offer.m_bNewUnit = saveChoice != SaveChoice::ChangeUnit;
    if (!HasTermsPage())
        return;
    offer.m_strValidity = validity;
    offer.m_strWarranty = warranty;
    offer.m_strTransport = transport;
    offer.m_strDelivery = delivery;
    offer.m_strPayment = payment;
    offer.m_strNotes = notes;
}
