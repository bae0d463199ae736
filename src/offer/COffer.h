#pragma once

#include "offer/cip.h"

#include <QList>

class CBaseSect;

// The offer that owns a unit's sections. Stand-in: only what the section framework reads so far.
// The unit queries answer as an offer with no unit loaded; they are virtual so that tests can
// stand in a unit of their own until the offer builds its section row and geometry.
class COffer
{
public:
    virtual ~COffer() = default;

    // set while a unit's sections are rebuilt from stored rows; sections then stay quiet
    bool m_bLoading = false;
    // set while the production-data editor works on the unit
    bool m_bProductionMode = false;

    // --- Offer header and unit row ----------------------------------------------------------
    qint32 m_nIdOffer = -1;         // IDOffer; -1 while the offer is not stored
    qint32 m_nIdUnitRow = -1;       // IDOFFERRIGHE of the loaded unit; -1 none
    qint32 m_nIdModel = -1;         // IDMacchina; -1 none
    qint16 m_nExecution = 0;        // ESECUZIONE
    qint16 m_nScrews = 0;           // Viteria: material code of the screws
    qint32 m_nBaseType = 0;         // Basamento: 1 none, 3 a 250 mm frame, other a 150 mm frame
    qint16 m_nInnerMaterial = 0;    // MatInterno
    qint16 m_nOuterMaterial = 0;    // MatEsterno
    qint16 m_nProfileSeries = 0;    // Serie: 1 40 mm profiles, 2 50 mm
    bool m_bVertical = false;       // Verticale: the two parts stand one above the other
    qint16 m_nSplitMarkPos = -1;    // POSSOVRAPPOSTA; -1 none
    qint32 m_nUnitKind = 0;         // 1: the casing is divided into modules by the offer's rules
    QList<cip> m_arrJunctions;      // the junction sections of the row, in row order

    // frame profile size in mm: 40 for series 1, 50 for series 2, else 0
    int GetProfileSize() const { return m_nProfileSeries == 1 ? 40 : m_nProfileSeries == 2 ? 50 : 0; }
    int GetFixedInt50(int = 0) const { return 50; }   // width of an omega profile
    int GetFixedIntZero(int = 0) const { return 0; }  // the end allowance

    // --- The unit's section row (1-based positions) -----------------------------------------
    virtual int GetSectionCount() const { return 0; }
    // the n-th section after or before the position on the same level; null past either end
    // and across the split of a stacked unit
    virtual CBaseSect* GetNextSection(int position, int n) const { return nullptr; }
    virtual CBaseSect* GetPrevSection(int position, int n) const { return nullptr; }
    // first and last positions of the row's quarters; -1 none
    virtual int GetFrontLowerFirstPos() const { return 1; }
    virtual int GetFrontUpperFirstPos() const { return -1; }
    virtual int GetFrontUpperLastPos() const { return -1; }
    virtual int GetLowerLastPos() const { return 0; }
    virtual int GetRearUpperLastPos() const { return -1; }
    // true when a coil is sold as a component only or a fan has accessory 298 at 828
    virtual bool HasComponentOnlySection() const { return false; }

    // --- Geometry of the part that holds a position, mm ---------------------------------------
    virtual double GetWidth(int position) const { return 0.0; }
    virtual double GetHeight(int position) const { return 0.0; }
    virtual double GetRowBaseWidth(int position) const { return 0.0; }
    virtual double GetInnerHeight(int position) const { return 0.0; }
    virtual double GetNetWidth(int position) const { return 0.0; }
    virtual double GetNetHeight(int position) const { return 0.0; }

    // --- Casing model -------------------------------------------------------------------------
    // panels of the six faces of every module that holds the section
    virtual int GetSectionPanelCount(const CBaseSect& section) const { return 0; }
};
