#pragma once

#include "sections/base/CBaseSect.h"

// Water coil section (heating or cooling), also the base of the other coil kinds. A new coil has
// no kind yet: the water kinds get theirs when their form is made.
class CBatteriaSect : public CBaseSect
{
public:
    CBatteriaSect();

    // Makes a coil without kind a cooling (3) or heating (4) water coil, with its name, layout
    // and function.
    void SetCoilType(int code);

    // Marks the coil as a post-heating coil when a cooling coil or a humidifier stands before it
    // in its part, and as a second post-heating coil when an earlier heating coil is itself one.
    void CheckUpstreamSections();
    // Thermal efficiency of a run-around recovery coil, %; 0 for the other coils.
    virtual double GetRecoveryEfficiency();
    // The connection protrusion the coil's rating leaves.
    qint16 GetConnectionProtrusion() const override { return ConnectionProtrusion; }

    qint32 CoilFunction = 0;     // 1 heating, 2 cooling; a water coil gets its kind later
    bool PostHeating = false;    // a heating coil after a cooling coil or a humidifier
    bool UpstreamHeated = false; // an earlier heating coil is a post-heating coil
    qint32 SOLOCOMPONENTE = 0;   // the coil is supplied loose, without casing
    qint16 ConnectionProtrusion = 0;  // mm the connections stand out of the casing
};
