#pragma once

class CasingModel;
class COffer;
struct PannelliDim;
struct infoPareteSezione;

// The casing's panel lists: panels larger than the panel limits divided by added omegas, the
// offer's panel list and the drawing panel list filled face by face, their cut sizes and the
// standard panel sizes.
class PanelLists
{
public:
    explicit PanelLists(COffer& offer);

    // Adds omegas that divide every panel larger than the panel limits, regenerates the faces
    // that changed and lets their modules' sections add their frame parts again.
    void SubdivideLargePanels();
    // Adds the face's panels to the offer's panel list, identical panels counted together, and
    // answers their area, m2. The module and face are 0-based indices.
    double RegisterFacePanels(const infoPareteSezione& face, int moduleIndex, int faceIndex);
    // Adds the face's panels to the drawing panel list, like panels counted together.
    void AppendFacePanelsToDrawingList(const infoPareteSezione& face, int moduleIndex, int faceIndex);
    // The entry's cut sizes: its clear sizes less the panel clearances, and a door's less the
    // door clearances too.
    void SetPanelCutSizes(PannelliDim& entry) const;
    // Sets the standard-size flag of every entry of the offer's panel list.
    void FlagStandardPanels();

private:
    COffer& m_offer;
    CasingModel& m_casing;
};
