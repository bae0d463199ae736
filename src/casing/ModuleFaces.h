#pragma once

#include <QString>

class COffer;
struct infoPannelliSezione;
struct infoPareteSezione;

// The faces of the casing modules: their sizes, the profile codes of a module, omegas added to a
// face, panels written on a face and the division of a face into the panels between its omegas.
class ModuleFaces
{
public:
    explicit ModuleFaces(COffer& offer) : m_offer(offer) {}

    // Adds an omega to a face of the module at that 0-based index, giving the face its outer
    // size and module number; nothing for a length of 0 or less.
    void AddFaceOmega(bool horizontal, double x, double y, double length, infoPareteSezione& face,
                      int moduleIndex, bool divisionOnly);
    // Writes one panel development of a face from its gross size less the panel clearances:
    // appended, or in place of the panel at panelIndex (which keeps its empty flag). The omega
    // at omegaIndex, when not -1, bounds one more panel; a negative thickness is the unit's
    // code. Answers the index written, -1 when the clearances leave no panel.
    int AddFacePanel(double grossWidth, double grossHeight, infoPareteSezione& face, int omegaIndex,
                     double posx, double posy, double extraWidth, int panelIndex, double thickness,
                     const QString& code);
    // Divides a face of that size into the panels between its omegas (excluded and zero-length
    // ones take no part). With reset the face's panels are made anew, else the panels recorded
    // on the omegas are written over. The profile width is that of the module at
    // profileModuleIndex, 50 mm without one.
    void DivideFaceByOmegas(double width, double height, infoPareteSezione& face, bool reset,
                            double thickness, const QString& code, int profileModuleIndex);
    // The frame profile, omega, corner and joint codes of a module; nothing without one.
    void SetPanelCodes(infoPannelliSezione* module) const;
    // The module's frame profile, or the unit's by its profile series.
    double ModuleProfileSize(const infoPannelliSezione& module) const;
    // Width or height of a face of the 1-based module; std::out_of_range for a module or an
    // extra face that is not there.
    double GetModuleFaceSize(int moduleNumber, int faceNumber, bool wantWidth) const;
    // The panels of one face (-1 every face 1 to 6) of one 1-based module (-1 every module), each
    // module with its own materials where it has them; the unit's materials are as they were
    // afterwards, also when a face that is not there throws std::out_of_range.
    void BuildModuleFacePanels(int moduleNumber, int faceNumber, bool reset);

private:
    COffer& m_offer;
};
