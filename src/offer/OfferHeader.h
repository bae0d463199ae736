#pragma once

#include <QDateTime>
#include <QString>
#include <array>

// The longest texts the offer stores: the customer's fields, the unit's reference and each
// commercial term; the first order text; the other order texts.
constexpr int kOfferTextLength = 80;
constexpr int kFirstOrderTextLength = 50;
constexpr int kOrderTextLength = 255;

// The offer header (OFFERTE row), its print choices and the commercial terms stored with the unit rows.
struct OfferHeader
{
    qint32 m_nIdOffer = -1;             // -1 while the offer is not stored
    qint16 m_nYear = -1;
    QDateTime m_dtOffer;
    qint32 m_nIdCustomer = 0;
    QString m_strProgrs;
    qint16 m_nProgr = 0;
    QString m_strOfferNumber;           // "%d-%s" of the year and PROGRS
    QString m_strCustomer;
    QString m_strLocality;
    QString m_strCustomerRef;
    QString m_strAttention;
    QString m_strCopyTo;
    std::array<QString, 5> m_strHeaderLines;
    QString m_strHeaderCode;            // agency data of the header
    qint16 m_nHeaderNumber1 = 0;
    qint16 m_nHeaderNumber2 = 0;
    QString m_strHeaderDescr;
    double m_dOfferDiscount1 = 0.0;
    double m_dOfferDiscount2 = 0.0;
    double m_dOfferDiscount3 = 0.0;
    bool m_bHeaderFlag = false;
    bool m_bPrintPrice = true;
    bool m_bPriceDetail = false;        // texts show price details: Options\FF above 2
    // print options of the unit report, set by the offer information sheet
    bool m_bPrintUnitDrawing = true;
    bool m_bPrintCadSheet = false;
    bool m_bSaveCadFile = false;
    // print options of the complete offer, set by its print dialog
    bool m_bPrintSummary = false;       // the price summary pages
    bool m_bPrintSummaryOnly = false;   // the price summary pages and nothing else
    qint16 m_nHeaderAux1 = 1;           // report tag values, not stored
    qint16 m_nHeaderAux2 = -1;
    // commercial terms, stored with the unit rows
    QString m_strValidity;
    QString m_strDelivery;
    QString m_strPayment;
    QString m_strWarranty;
    QString m_strTransport;
    QString m_strNotes;
};
