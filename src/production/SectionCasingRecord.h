#pragma once

#include "app/infoSerranda.h"
#include "production/infoEl.h"

#include <QList>
#include <QRect>
#include <QString>
#include <array>

// What the casing computation and the production drawing keep of one section: its doors, its
// dampers, where the production drawing places it, its fixed production sizes and the values the
// production data editor edits. The section holds one; the casing fills it and reads it back.
struct SectionCasingRecord
{
    // Whose the door is: laid out by the casing computation (the default), or edited in the
    // production data (an omega moved beside it, the panel machining); leaving production puts
    // both back.
    struct DoorFlags
    {
        quint8 laidOut = 1;
        quint8 edited = 0;
    };

    struct Door
    {
        // Start and end of the inspection door, mm, -1 none: the frame profiles write them inside
        // the section, the production data's door edits write the door panel's place on the face.
        qint32 startMm = -1;
        qint32 endMm = -1;
        double widthMm = 0.0;
        double heightMm = 0.0;
        bool narrow = false;
        // door index and door side: -1 none, 0 or 1; the casing computation resets both unless
        // the production data were loaded or edited
        qint32 index = -1;
        qint32 side = -1;
        DoorFlags flags;
        bool removable = false; // the door panel is a removable door (panel machining)
        qint32 onFace2 = 0;     // the door stands on face 2 (panel machining)
        qint32 handleCount = 0;
        qint32 hingeCount = 0;
        QString handleCode;
        bool hasHandles = false;
        bool hasHinges = false;
    };

    struct Damper
    {
        double outletExtensionMm = 0.0;
        double inletExtensionMm = 0.0;
        double topExtensionMm = 0.0;
        qint32 flangeMm = 20;
        qint32 lipMm = 15;
        qint32 insetMm = 0;
        QString layer; // empty: the layer "SERRANDE"
        bool downstream = false;
        // a section up to this height, mm, measures its top damper below the frame profile
        qint32 dimensionLimitMm = 2500;
    };

    // Where the production drawing places the section, mm: offsets of its component along the
    // section and across the unit, how far it reaches past the unit's end and above its top; and
    // four flags a kind sets from its options before it adds its records.
    struct Placement
    {
        double baseOffset = 0.0;
        double sideOffset = 0.0;
        double endProtrusion = 0.0;
        double topProjection = 0.0;
        std::array<quint8, 4> flags{};
    };

    // side accessories drawn in the production drawing
    struct SideAccessories
    {
        bool porthole = false;
        bool fitting = false;
        bool microSwitch = false;
        bool light = false;
    };

    Door door;
    Damper damper;
    std::array<infoSerranda, 4> dampers; // the first is the section's own damper
    Placement placement;
    SideAccessories side;

    // The section's extent as the casing model lays it out: start x, end x, 0 and the height
    // (side elevation) or the width (plan) at its position plus the panel thickness.
    std::array<double, 4> sideBoundsMm{-1.0, -1.0, -1.0, -1.0};
    std::array<double, 4> planBoundsMm{-1.0, -1.0, -1.0, -1.0};
    QRect drawingFrame{QPoint(0, 0), QPoint(0, 0)};
    double drawingYMm = 0.0; // vertical origin in the production drawing

    // used in production mode
    double fixedLengthMm = 0.0;
    double fixedHeightMm = 0.0;
    double drainPanLengthMm = 0.0;
    QList<qint32> drainPanPiecesMm; // when the module cut its drain pan in pieces
    quint8 moduleFlag = 0;          // copied into the module the section opens
    double storedDimensionMm = 0.0;
    double storedModuleLengthMm = 0.0; // of the module the section closes; 0 until the casing stores it
    double profileLengthMm = 0.0;
    double clearableValue = 0.0; // the stored value: ClearStoredValue empties it
    double productionValue = 0.0; // left by EvaluatePgFormula
    double editedValueA = 0.0;    // written by the production-data editor
    double editedValueB = 0.0;
    double moduleStartXMm = 0.0;
    // 0 takes the section's row of the production data editor out of the editable ones
    quint8 editorRow = 1;
    bool computeComponentOffset = true; // false: use the cached offset
    double componentOffsetMm = -1.0;
    QList<infoEl> elements; // bill-of-materials elements of the section
};
