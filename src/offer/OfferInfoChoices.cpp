/*
 * Carries the offer's header, unit fields and commercial terms through one round of editing. The
 * constructor copies them out of the offer, and callers then change the public fields directly.
 * Apply writes them back in one go. A snapshot taken at construction lets EditsTheOffer tell real
 * edits from an untouched sheet. The editability checks only answer questions: Apply copies the
 * fields whatever they return.
 */
#include "offer/OfferInfoChoices.h"

#include "app/AppGlobals.h"
#include "offer/COffer.h"

OfferInfoChoices::OfferInfoChoices(COffer& offer, Mode mode)
    : date(QDate::currentDate())
    , customer(offer.Header().m_strCustomer)
    , location(offer.Header().m_strLocality)
    , customerRef(offer.Header().m_strCustomerRef)
    , attention(offer.Header().m_strAttention)
    , unitReference(offer.Unit().m_strReference)
    , orderTexts(offer.Header().m_strHeaderLines)
    , quantity(offer.Unit().m_nUnitCount)
    , printDrawing(offer.Header().m_bPrintUnitDrawing)
    , printPrices(offer.Header().m_bPrintPrice)
    , validity(offer.Header().m_strValidity)
    , warranty(offer.Header().m_strWarranty)
    , transport(offer.Header().m_strTransport)
    , delivery(offer.Header().m_strDelivery)
    , payment(offer.Header().m_strPayment)
    , notes(offer.Header().m_strNotes)
    , m_offer(offer)
    , m_mode(mode)
    , m_read(Stored())
{
    // the CAD output is asked anew for every print, and the unit drawing starts unscaled
    offer.EditHeader().m_bPrintCadSheet = false;
    offer.EditHeader().m_bSaveCadFile = false;
    g_bPrintScaledPrn = false;
    g_bDrawPrintScaled = false;

    // The preselected choice is one that CanChoose accepts for the same offer state.
    if (offer.Session().m_bNewOffer)
        saveChoice = SaveChoice::NewOffer;
    else if (offer.Units().m_nIdUnitRow == -1)
        saveChoice = SaveChoice::NewUnit;
    else
        saveChoice = SaveChoice::ChangeUnit;
}

bool OfferInfoChoices::CanChoose(SaveChoice choice) const
{
    if (m_offer.Session().m_bNewOffer)
        return choice == SaveChoice::NewOffer;
    return choice != SaveChoice::ChangeUnit || m_offer.Units().m_nIdUnitRow != -1;
}

bool OfferInfoChoices::CustomerEditable() const
{
    // The answer follows the current saveChoice: for a unit at place 2 it turns true once NewOffer
    // is chosen, so ask again after each change.
    return !IsSaveMode() || saveChoice == SaveChoice::NewOffer || m_offer.Unit().m_nUnitPos <= 1;
}

bool OfferInfoChoices::OrderTextsEditable() const
{
    return !IsSaveMode() || m_offer.Unit().m_nUnitPos <= 1;
}

bool OfferInfoChoices::TermsEditable() const
{
    // Unlike the two checks above, the mode plays no part: at place 2 a print may edit the
    // customer but not the terms.
    return m_offer.Unit().m_nUnitPos <= 1;
}

void OfferInfoChoices::SetPdf(bool on)
{
    m_bPdf = on;
    // Switching one output off leaves the other alone, so both may be off.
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
    OfferHeader& header = m_offer.EditHeader();
    UnitRow& unit = m_offer.EditUnit();
    OfferSession& session = m_offer.EditSession();
    header.m_strCustomer = customer;
    header.m_strLocality = location;
    header.m_strCustomerRef = customerRef;
    header.m_strAttention = attention;
    unit.m_strReference = unitReference;
    header.m_strHeaderLines = orderTexts;
    unit.m_nUnitCount = quantity;
    header.m_bPrintUnitDrawing = printDrawing;
    header.m_bPrintPrice = printPrices;
    header.m_bPrintCadSheet = printCadSheet;
    header.m_bSaveCadFile = saveCadFile;
    header.m_dtOffer = QDateTime(date, QTime(0, 0));
    session.m_bNewOffer = saveChoice == SaveChoice::NewOffer;
    // NewOffer sets both flags, since a new offer also needs a new unit row; ChangeUnit clears
    // both.
    session.m_bNewUnit = saveChoice != SaveChoice::ChangeUnit;
    // For a template the header's terms stay as they were.
    if (!HasTermsPage())
        return;
    header.m_strValidity = validity;
    header.m_strWarranty = warranty;
    header.m_strTransport = transport;
    header.m_strDelivery = delivery;
    header.m_strPayment = payment;
    header.m_strNotes = notes;
}

OfferInfoChoices::StoredFields OfferInfoChoices::Stored() const
{
    return {customer, location, customerRef, attention, unitReference, orderTexts, quantity,
            validity, warranty, transport, delivery, payment, notes};
}

bool OfferInfoChoices::EditsTheOffer() const
{
    // Compares by value, so text typed and then restored counts as no edit. Apply does not renew
    // the snapshot.
    return Stored() != m_read;
}
