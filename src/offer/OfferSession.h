#pragma once

#include <QtGlobal>

class CZEFDoc;

// The offer's link to its document and the state of the running program around it: the database it
// works on, a unit being rebuilt, the production views, what the next save writes. Not stored.
struct OfferSession
{
    CZEFDoc* m_pDoc = nullptr;          // the owning document, not owned
    bool m_bTemplateMode = false;       // the unit is a unit template (templates database)
    bool m_bLoading = false;            // the main frame rebuilds the unit's sections
    bool m_bUnitReady = true;           // the rebuild is over; sections act on user changes
    // the unit is read to look at what its rows hold (an import's check): the rules that put an
    // older row's missing value right leave every value as stored
    bool m_bReadingAsStored = false;
    bool m_bProductionMode = false;     // the production views compute: the executive-data flag
    bool m_bProductionView = false;     // the production data view is shown
    bool m_bBuildingDrawing = false;    // the main frame builds the production drawing for printing
    bool m_bAllComplete = true;         // result of the last completeness check
    bool m_bNewOffer = true;            // the next save writes a new offer
    bool m_bNewUnit = true;             // the next save writes a new unit row
    // While a unit template is open: the stored offer that was open when it was opened, which a
    // unit taken from the template joins; -1 a new offer.
    qint32 m_nTemplateHostOffer = -1;
};
