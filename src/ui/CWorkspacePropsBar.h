#pragma once

#include "platform/uikit/DockPane.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

class CZEFDoc;

namespace platform {
class PropertyList;
}

// The unit property pane: read-only figures of the current unit in three groups, the offer's
// customer, the casing modules with their lengths and the unit's ecodesign figures. The main
// window fills it again whenever it refreshes its unit bar. The pane keeps the figures it shows
// with the texts they are written with, so that figures kept for an incomplete unit show in the
// interface language of the moment.
class CWorkspacePropsBar : public platform::DockPane
{
    Q_OBJECT
public:
    // the groups of the list, from the top
    enum Group { OfferGroup = 0, ModuleGroup = 1, EcodesignGroup = 2 };

    explicit CWorkspacePropsBar(CZEFDoc& document, QWidget* parent = nullptr);

    platform::PropertyList* GetPropertyList() const { return m_pList; }

    // The offer's customer, and the module and ecodesign groups built again from the offer, each
    // open or shut as before. While a section of the unit is incomplete the groups keep their
    // figures for the unit they were built for, written anew in the interface language; another
    // unit loaded shows none of them until its sections are complete.
    void FillUnitProperties();
    // The module group's rows written again from the offer's modules, the other groups left as
    // they are (a rebuilt casing changes no ecodesign figure); the whole pane again when the
    // count of modules changed. Nothing while a section is incomplete or before the first fill.
    void FillModuleRows();

private:
    // a row as shown: its caption and value written when shown, from figures taken when built
    struct ShownRow
    {
        std::function<QString()> caption;
        std::function<QString()> value;
        bool editable = false;
    };
    struct ShownGroup
    {
        int captionText = 0;
        QList<ShownRow> rows;
    };

    ShownGroup BuildModuleRows() const;
    ShownGroup BuildEcodesignRows();
    // the kept groups into the list after the offer's group, each open or shut as before
    void ShowUnitGroups();

    CZEFDoc& m_document;
    platform::PropertyList* m_pList;
    // the offer's unit generation that the kept groups are of
    quint64 m_shownUnit = 0;
    // the module and the ecodesign group, in that order, once a complete unit built them
    QList<ShownGroup> m_unitGroups;
};
