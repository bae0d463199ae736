#pragma once

class COffer;
class CasingModel;

// The modules' panels turned into production data: panel skins, panel and door times, the panel
// and panel-screw component rows, the panel totals by code and by module, and the drawing panel
// list.
class PanelComponentBuilder
{
public:
    explicit PanelComponentBuilder(COffer& offer);

    // Turns the modules' panels into production data: the offer's panel list anew, the panel-skin
    // pieces of the catalogue, each module's skin sheet weights, panel and door work times and
    // its panel and panel-screw component rows, the panel totals by code (added to the component
    // totals) and by module. std::out_of_range when a module lacks its panel or screw row or the
    // templates lack the panel slot.
    void Build();
    // With the flag, the drawing panel list made anew and put in its order; nothing without it.
    void RebuildPanelList(bool rebuild);
    // The drawing panel list anew: a unit of kind 1 copies the offer's panel list with its cut
    // sizes, any other unit collects the panels of every module's six faces.
    void RebuildDrawingPanelList();

private:
    COffer& m_offer;
    CasingModel& m_casing;
};
