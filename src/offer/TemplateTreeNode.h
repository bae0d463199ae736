#pragma once

#include <QtGlobal>

// What a node of the template tree stands for; the new-unit page reads it from the chosen node.
struct TemplateTreeNode
{
    enum class Kind {
        StandardUnits,  // the first root
        Templates,      // the root of the unit templates
        TemplateOffer,  // a template offer: an offer of the templates database
        Template,       // a unit template: a unit of a template offer
    };

    Kind kind = Kind::StandardUnits;
    qint32 idOffer = -1;     // IDOFFER of the template offer (of the template's offer for a template)
    qint32 idUnitRow = -1;   // IDOFFERRIGHE of a template
    qint32 splitIndex = -1;  // PosRipresa of a template: where its supply part starts; -1 no split
};
