#pragma once

#include "offer/cip.h"
#include "offer/przgloss.h"
#include "platform/values/Currency.h"

#include <QList>
#include <QString>
#include <array>

// One price line of the offer: a priced unit, or the fixed article line. A plain value: a copy
// owns its own texts and lists, so changing it never changes the line it came from.
struct cip1
{
    // the fixed article line's place
    static constexpr qint32 kArticlePosition = -99;

    qint32 m_nReportRows = 0;           // rows of the report view after the unit's pages
    QList<cip> m_arrJunctions;          // the unit's junction entries
    QList<przgloss> m_arrGlossaryLines; // the unit's glossary price lines
    qint32 m_nSplitIndex = -1;
    qint32 m_nReturnPartLength = 0;     // mm; 0 unless the unit has a split and stands vertical
    qint32 m_nUnitLength = 0;           // mm, truncated
    qint32 m_nUnitHeight = 0;
    qint32 m_nHeight = 0;               // outer height of the supply part
    qint32 m_nReturnHeight = 0;
    qint32 m_nIdUnitRow = -1;           // IDOFFERRIGHE of the unit
    // horizontal drawing positions: left edge of the first section, right edges of the section
    // at the split and of the one after it, left edge of the last section
    std::array<qint32, 4> m_rcPicture{};
    bool m_bDoorFlag = false;           // the first section's door symbol
    bool m_bVertical = false;
    QString m_strReference;             // the unit's reference; the article's description
    qint32 m_nPosition = 0;             // place of the unit in the offer (from 1), or kArticlePosition
    Currency m_curPrice;                // price of one unit, or of the article
    bool m_bNoPrice = false;            // the price list has no price for the article
    qint32 m_nIdCurrency = 11;
    double m_dAirFlow = 0.0;            // supply air flow, m3/h, whole
    qint32 m_nCount = 0;                // identical units; 1 for the article
    QString m_strCode;                  // the unit's code, or the article code
    Currency m_curTransportCost;        // the unit's own transport: its charge on its packing volume
};
