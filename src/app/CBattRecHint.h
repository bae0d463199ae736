#pragma once

#include "app/DocumentView.h"

// The object of the run-around pair's geometry hint: one form of the pair chose a geometry, and
// the partner's form at the target position takes it for the matching coil.
class CBattRecHint : public UpdateHint
{
public:
    CBattRecHint(bool ownGeometry, qint16 targetPosition, qint16 geometryCode)
        : m_bOwnGeometry(ownGeometry), m_nTargetPosition(targetPosition), m_nGeometryCode(geometryCode)
    {
    }

    bool m_bOwnGeometry;       // the sender's own coil changed (else its second coil)
    qint16 m_nTargetPosition;  // the 1-based position of the partner section
    qint16 m_nGeometryCode;
};
