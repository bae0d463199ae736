#pragma once

// What the unit drawing asks of the window around it when the user selects, drags, deletes or
// moves a section. The main frame answers; a test may record the requests.
class UnitDrawingHost
{
public:
    virtual ~UnitDrawingHost() = default;

    // The section's form view in the section pane; an index outside the unit shows the default view.
    virtual void OnShowSectionView(int index) = 0;
    // Deletes the section at the index with its view; 0 when none stands there.
    virtual int OnDeleteSection(int index) = 0;
    // A section changed: the drawing is painted again.
    virtual void OnSectionChanged() = 0;
    // The section at source moves to destination.
    virtual int OnMoveSection(int destination, int source) = 0;
    virtual void OnRecomputeUnit() = 0;
    // The automatic junctions are placed again.
    virtual void ArrangeJunctions() = 0;
};
