#pragma once

#include "sections/base/CBaseSectGrid.h"

// Junction section: the joint between two modules of a unit. It weighs nothing, costs nothing,
// and its picture shows the joint, or an opening or closing door where it stands at the end of
// a row.
class CGiunzioneSect : public CBaseSectGrid
{
public:
    CGiunzioneSect();

    // A junction reads no catalogue table: knowing the model is all it needs to be complete.
    void LoadMachineData(int idModel) override;
    // Two frame profiles, one for each module it joins; -1 before the model is known.
    double GetLength() override;
    // the two frame profiles of the joint, known before the catalogue is
    double GetKindLength() override;
    // A module never ends after a junction: the junction is the end.
    bool IsModuleBreakAfter(double moduleLength, int count) override;
    double GetWeight() override;
    // "/d" numbers are printed texts (0 the position), as for any section.
    void ExpandTextCode(int start, const QString& cellText, QString& text) override;
    void FillDetailGrid(CCoreGrid& grid) override;
    int GetNeighbourKind(int level) override;
    // No lines of its own: the junction is priced, at nothing.
    void BuildPriceItems() override;
    // The picture is chosen by DrawSection from the neighbours; nothing is composed here.
    void UpdateSymbolName(bool initialise) override;
    // The joint between two ordinary sections, an opening door after a missing or breaking
    // neighbour, a closing door before one; nothing where neither fits. "P" pictures on a base
    // frame.
    int DrawSection(QPainter* painter, int left, int top, int right, int bottom, bool draw) override;

    // What the unit's module walk gives the junction.
    struct ModuleEnd
    {
        qint16 lengthMm = 0;     // of the transport module that ends at the junction
        bool atSplit = false;    // the junction stands at the split
    };
    ModuleEnd moduleEnd;
};
