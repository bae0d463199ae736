#pragma once

#include "offer/TemplateTreeNode.h"

#include <QList>
#include <QString>

class CDBCmdBase;

// A unit template as the template tree lists it: its reference and what its node stands for.
struct TemplateEntry
{
    QString text;
    TemplateTreeNode node;
};

// A template offer with its templates.
struct TemplateOfferEntry
{
    TemplateEntry offer;
    QList<TemplateEntry> templates;
};

// The template offers of the templates database by customer, each with its templates by
// reference. A failing read of the offers gives none; of one offer's templates, that offer
// without templates (both shown).
QList<TemplateOfferEntry> ReadTemplateOffers(CDBCmdBase& templates);
