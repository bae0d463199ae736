#pragma once

#include "app/InputField.h"
#include "platform/values/Currency.h"

#include <QString>

// The unit row of the loaded unit (OFFERTE_RIGHE): its model and sizes, materials, layout, commercial
// values and the options of the size selection.
struct UnitRow
{
    bool m_bVertical = false;           // Verticale: the two parts stand one above the other
    bool m_bStacked = false;            // two levels without a split (heat wheel)
    qint32 m_bSwapParts = 0;            // INVERTIMANDATA: the values of the two parts exchanged
    bool m_bTopReturnFan = false;       // a return fan stands on the unit's upper level
    qint32 m_nIdModel = -1;             // IDMacchina; -1 none
    QString m_strReference;
    qint32 m_nIdCurrency = 11;
    double m_dExchangeRate = 1.0;
    qint32 m_nAirFlow = 0;              // supply part, m3/h
    qint32 m_nModelNumber = 0;
    QString m_strModelCode;
    double m_dWidth = 0.0;              // outer sizes of the supply part, mm
    double m_dHeight = 0.0;
    qint16 m_nInnerHeight = 0;
    qint16 m_nInnerWidth = 0;
    double m_dUnitHeight = 0.0;         // AltezzaMacchina
    qint32 m_nSplitIndex = -1;          // PosRipresa: first section of the supply part; -1 none
    qint32 m_nIdReturnModel = -1;       // IDAhuRip
    qint32 m_nReturnAirFlow = 0;
    qint32 m_nReturnModelNumber = -12;
    QString m_strReturnModelCode;
    double m_dReturnWidth = 0.0;
    double m_dReturnHeight = 0.0;
    qint16 m_nReturnInnerHeight = 0;
    qint16 m_nReturnInnerWidth = 0;
    qint16 m_nInnerMaterial = 1;        // MatInterno: index of the sheet-material table
    qint16 m_nOuterMaterial = 1;        // MatEsterno
    qint16 m_nInsulation = 2;
    qint16 m_nPanelThicknessCode = 2;   // SpessorePannelli: 1 50 mm panels, 2 100 mm
    qint16 m_nConstruction = 0;         // Costruzione: not 0 adds a casing weight item
    qint16 m_nScrews = 1;               // Viteria: the sheet rules' default material
    qint16 m_nInfill = 1;
    qint16 m_nProfileSeries = 2;        // Serie: 1 40 mm profiles, 2 50 mm
    double m_dMultiplier = 1.0;
    double m_dFaceVelocity = 0.0;       // supply part, m/s
    qint16 m_nTechCompartment = 0;      // VanoTecnico
    double m_dDiscount = 0.0;
    qint16 m_nUnitCount = 1;            // NMACCHINE
    qint16 m_nProducerFlag = 0;         // the unit row supplies the producer's humidifier
    qint32 m_nUnitPos = 1;              // POSMACCHINA
    qint16 m_nExecution = 0;            // ESECUZIONE
    qint32 m_nBaseType = 3;             // Basamento: 1 none, 3 a 250 mm frame, other 150 mm
    qint32 m_nInspectionSide = 1;       // latoispezione
    qint32 m_nConnectionSide = 1;       // latoattacchi
    qint32 m_nAutoJunction = 0;
    qint16 m_nDrainPanMaterial = 2;     // matBacinella
    qint32 m_nPacking = 0;              // IMBALLAGGIO
    double m_dDiscount1 = 0.0;
    double m_dDiscount2 = 0.0;
    double m_dMaxFaceVelocity = 2.5;    // VELMAXAIR, m/s
    double m_dPreviousPrice = 0.0;      // PREZZOPREC, carried from load to save
    qint16 m_nSplitMarkPos = -1;        // POSSOVRAPPOSTA: 1-based position of the split mark
    qint32 m_nMonoblock = 0;           // MONOBLOCCO, as whole as its column
    Currency m_curTransport;            // PRZTRASP
    qint32 m_nSkinOptionA = 0;          // outer panel skin: 2 a 0.8 mm sheet, other 0.6 mm
    qint32 m_nSkinOptionB = 0;          // inner panel skin, likewise
    qint32 m_nArrangement = 0;          // arrangement code of the size selection; 3: "P" doors
    qint32 m_nVerticalCutPos = -1;      // 1-based position of the vertical cut; -1 none
    qint32 m_bThermalBreak = 0;
    // 1 to 5; galvanised steel until the size selection chooses, and for a unit stored before the
    // choice was (a unit without it would print its damper lines without material)
    qint16 m_nDamperMaterial = 1;
    double m_dSizingAirFlow = 0.0;
    double m_dModelValue17 = 0.0;       // DATO17 of the model chosen on the start sheet, not stored
};

// The drain-pan material a unit row opens with where it holds none (or none above 0).
inline constexpr qint16 kOlderRowsDrainPanMaterial = 3;

// The exchange rate of a unit's price, € per unit of its currency: up to ten thousand euro, beyond
// every currency; 0 leaves a unit in another currency without a price, which its price says.
inline InputField ExchangeRateField()
{
    constexpr int kExchangeRateText = 17090;
    return {kExchangeRateText, {0.0, 10000.0}};
}

// Each of a unit's three discounts, %: what the complete offer's discounts take.
inline InputField UnitDiscountField()
{
    constexpr int kDiscountsText = 17010;
    return {kDiscountsText, kDiscountRange};
}

// The transport charged per m³ of packing, €: up to a million, so that a packing of a thousand m³
// still prices within what a price carries.
inline InputField TransportPriceField()
{
    constexpr int kTransportText = 167115;
    return {kTransportText, {0.0, kPriceRange.max / 1000.0}};
}

// An extra price line's amount, €: a charge, or below 0 an allowance, each up to what a price
// carries.
inline InputField ExtraAmountField()
{
    constexpr int kAmountText = 17110;
    return {kAmountText, {-kPriceRange.max, kPriceRange.max}};
}
