#pragma once

#include "platform/uikit/DockPane.h"

class CZEFDoc;

namespace platform {
class PropertyList;
}

// The unit property pane: read-only figures of the current unit in three groups, the offer's
// customer, the casing modules with their lengths and the unit's ecodesign figures. The main
// window fills it again whenever it refreshes its unit bar.
class CWorkspacePropsBar : public platform::DockPane
{
    Q_OBJECT
public:
    // the groups of the list, from the top
    enum Group { OfferGroup = 0, ModuleGroup = 1, EcodesignGroup = 2 };

    explicit CWorkspacePropsBar(CZEFDoc& document, QWidget* parent = nullptr);

    platform::PropertyList* GetPropertyList() const { return m_pList; }

    // The module and ecodesign groups built again from the offer, each open or shut as before;
    // nothing changes while a section of the unit is incomplete.
    void FillUnitProperties();
    // The module group's rows written again from the offer's modules, the other groups left as
    // they are (a rebuilt casing changes no ecodesign figure); the whole pane again when the
    // count of modules changed. Nothing while a section is incomplete or before the first fill.
    void FillModuleRows();

private:
    void AddModuleGroup();
    void AddEcodesignGroup();

    CZEFDoc& m_document;
    platform::PropertyList* m_pList;
};
