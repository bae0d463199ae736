#pragma once

#include "production/CArrayCad.h"
#include "production/compModuli.h"
#include "production/infoBasamento.h"
#include "production/infoCompStrut.h"
#include "production/infoDwg.h"
#include "production/infoEl.h"
#include "production/infoPareteSezione.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

class CBaseSect;

// One module of a unit's casing (the offer keeps one list per section and one per module): its
// place and size, its faces with their profiles and panels, its structure bill, and the drawing
// records, CAD objects and sheet-weight rows its sections append.
//
// Doubles of -1 stand for "the unit's own value". Faces: see infoPareteSezione; a new module has
// faces 1 to 6, and takes panels on faces 2, 4, 5 and 6 until the casing computation sets the
// unit's ends.
//
// While the casing computation walks the sections of a module, `length` holds the running
// position of the current section inside the module: the section rules add it to their x values
// as the "module start x".
//
// A copy made by construction copies everything. Assigning a module copies every field but
// `reservedValue`, and copies the faces as faces are assigned: the target's face list takes the
// source's count, and each target face keeps its own panel developments (faces added by that
// resize have none). Moves move everything.
struct infoPannelliSezione
{
    infoPannelliSezione();
    infoPannelliSezione(const infoPannelliSezione&) = default;
    infoPannelliSezione(infoPannelliSezione&&) noexcept = default;
    infoPannelliSezione& operator=(const infoPannelliSezione& other);
    infoPannelliSezione& operator=(infoPannelliSezione&&) noexcept = default;

    static constexpr qsizetype kComponentRows = 20;

    // Back to an empty module: kind and spare codes 0, no first or last section, length and
    // position 0, six empty faces numbered 1 to 6, 20 empty component rows and every other list
    // empty.
    void Reset();

    qint16 kind = 0;            // module kind, copied and not interpreted here
    qint16 firstSection = -1;   // 1-based positions of the module's first and last section
    qint16 lastSection = -1;
    std::array<qint16, 3> spareCodes{};
    double length = 0.0;        // mm; see above
    double reservedValue = 0.0; // not taken over by assignment
    double position = 0.0;      // along the module's row
    double extraHeight = 0.0;   // level of a module of the upper row or of a vertical return side
    double height = 0.0;        // outer height and width
    double width = 0.0;
    // How far a component wider than the unit stands out on each side, mm.
    double sideOffset = 0.0;
    std::array<qint16, 2> codes{};
    qint16 code = 0;
    double value1 = 0.0;
    double packingVolume = 0.0; // m3
    double profileSize = -1.0;  // frame profile, mm
    double panelThicknessCode = -1.0;  // 1 50 mm, 2 100 mm
    double codeSize = -1.0;     // size written into the omega and joint codes; -1 is 50
    qint32 moduleValue = 0;
    std::array<double, 2> initValues{};
    double weight = 0.0;        // kg: the sections', then the structure's
    // kg of `weight` that the last structure weighing added (with a compartment's share), taken
    // off before the next one adds again
    double structureWeight = 0.0;
    quint8 returnSide = 0;      // the module lies in the unit's second part
    quint8 sectionFlag = 0;     // of the module's opening section
    quint8 splitStart = 0;      // starts right after the split
    std::array<quint8, 2> labelFlags{};
    quint8 listed = 1;          // the unit property pane shows the module
    // 0 a main module, 1 to 3 a companion built beside it. The section rules call it the repeat
    // count.
    qint32 slot = 0;
    double value2 = 0.0;
    QString name;               // "Vano Tecnico" for the technical compartment
    double internalMaterial = -1.0;  // overrides of the unit's MatInterno, MatEsterno, Isolante
    double externalMaterial = -1.0;
    double insulation = -1.0;
    QString cornerCode;         // "A%.0f.%.0f"
    QString omegaCode;          // "P1%.0f.%.0f"
    QString frameProfileCode;   // "P1%.0f.%.0f"
    QString jointCode;          // "G%.0f.%.0f"
    QString gasketCode;         // empty: "GUARN"
    QList<double> drainPanLengths;     // one per section of the module
    QList<infoPareteSezione> faces;    // index = face number - 1
    QList<compModuli> moduleComponents;
    QList<infoBasamento> baseFrames;
    QList<CBaseSect*> sections;        // borrowed from the unit
    // where each of `sections` started along the faces, mm from the module's start, when its
    // faces were last laid out
    QList<double> sectionStartsMm;
    QList<infoCompStrut> components;   // the structure bill, by slot
    QList<infoEl> elements;            // sheet-weight rows
    QList<double> values;              // work times, minutes, of the work cycles 1 to 7
    QList<infoDwg> drawings;
    CArrayCad cadObjects;              // its current object is the module's template object
    quint8 upperRow = 0;               // the module belongs to the unit's upper row
    std::array<quint8, 6> faceTakesPanels{0, 1, 0, 1, 1, 1};  // faces 1 to 6
    // The slot is used. The section rules call it the frame flag.
    quint8 inUse = 1;
    quint8 secondProductionFlag = 0;
    double value3 = 0.0;
    qint32 index = -1;
    double value4 = -1.0;
    // When set, the top of the side elevation's damper chain and the top y of a top damper.
    double topValue = 0.0;
    qint32 rowCode = 0;                // the module's row, 0 or 1, in a unit drawn in two rows
};
