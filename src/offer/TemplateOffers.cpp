/*
 * Builds the two-level list of template offers and their unit templates: one query reads the
 * offers, then a further query for each offer reads its units. The identifiers go into each
 * entry's node, so that a chosen node can be traced back to its rows.
 */
#include "offer/TemplateOffers.h"

#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"

QList<TemplateOfferEntry> ReadTemplateOffers(CDBCmdBase& templates)
{
    QList<TemplateOfferEntry> entries;
    CRowset offers;
    if (!templates.query(QStringLiteral("SELECT IDOFFER, CLIENTE FROM OFFERTE ORDER BY CLIENTE, IDOFFER"), {}, offers))
        return entries;
    for (bool more = offers.moveFirst(); more; more = offers.moveNext()) {
        const qint32 idOffer = offers.toLong(1);
        // The offer's own node leaves the unit row and the split at their default of -1.
        TemplateOfferEntry entry{{offers.text(2), {TemplateTreeNode::Kind::TemplateOffer, idOffer}}, {}};
        CRowset units;
        if (templates.query(QStringLiteral("SELECT IDOFFERRIGHE, RIFERIMENTO, POSRIPRESA FROM OFFERTE_RIGHE "
                                           "WHERE IDOFFER = ? ORDER BY RIFERIMENTO, IDOFFERRIGHE"),
                            {idOffer}, units)) {
            for (bool unit = units.moveFirst(); unit; unit = units.moveNext()) {
                // a template stored without a split has none
                const qint32 split = units.isNull(3) ? -1 : units.toLong(3);
                entry.templates.append(
                    {units.text(2), {TemplateTreeNode::Kind::Template, idOffer, units.toLong(1), split}});
            }
        }
        // The entry is added even when its units could not be read or there are none.
        entries.append(entry);
    }
    return entries;
}
