/*
 * Names the database tables that hold a unit's data, each paired with a column name, in two
 * separate lists that share no table. The lists carry the names as written here, and sqlName looks
 * up a table's SQL name in the program's schema description when it is asked for.
 */
#include "offer/UnitTables.h"

#include "platform/db/SchemaDescription.h"

QString UnitTable::sqlName() const
{
    // A table the description of "offerte" does not hold comes back as null; the listed name is
    // then returned unchanged.
    const TableDescription* table = SchemaDescription::program().table(QStringLiteral("offerte"), name);
    return table ? table->sqlName() : name;
}

const QList<UnitTable>& UnitTables()
{
    // The column has to be given table by table, since neither its name nor its spelling is
    // uniform: EXTRA_PREZZI has IDOFFERTA, OFFERTE GLOSSARIO has IDSEZOFFERTA, and others have
    // IDOffer or IDOfferRighe.
    static const QList<UnitTable> tables{
        {QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("IDOFFERRIGHE")},
        {QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("IDOfferRighe")},
        {QStringLiteral("EXTRA_GIUNZIONI"), QStringLiteral("IDOFFERRIGHE")},
        {QStringLiteral("EXTRA_ISPEZIONI"), QStringLiteral("IDOFFERRIGHE")},
        {QStringLiteral("EXTRA_PREZZI"), QStringLiteral("IDOFFERTA")},
        {QStringLiteral("OFFERTE GLOSSARIO"), QStringLiteral("IDSEZOFFERTA")},
        {QStringLiteral("SEZIONE_ACCESSORI"), QStringLiteral("IDOfferRighe")},
        {QStringLiteral("SEZIONE_BATTELETTRICA"), QStringLiteral("IDOffer")},
        {QStringLiteral("SEZIONE_BATTERIE"), QStringLiteral("IDOffer")},
        {QStringLiteral("SEZIONE_BATTERIECOND"), QStringLiteral("IDOffer")},
        {QStringLiteral("SEZIONE_BATTERIEEVAP"), QStringLiteral("IDOffer")},
        {QStringLiteral("SEZIONE_CAMEREMISCELA"), QStringLiteral("IDOfferRighe")},
        {QStringLiteral("SEZIONE_MULTIZONA"), QStringLiteral("IDOfferRighe")},
        {QStringLiteral("SEZIONE_RECUP_ROTATIVO"), QStringLiteral("IDOffer")},
        {QStringLiteral("SEZIONE_RECUP_STATICO"), QStringLiteral("IDOfferRighe")},
        {QStringLiteral("SEZIONE_UMIDVAPORE"), QStringLiteral("IDOffer")},
        {QStringLiteral("SEZIONE_VENTILATORI"), QStringLiteral("IDOfferRighe")},
        {QStringLiteral("SEZIONE_BATTERIERECUPERO"), QStringLiteral("IDOffer")},
        {QStringLiteral("SEZIONE_FILTRI"), QStringLiteral("IDOfferRighe")},
    };
    return tables;
}

const QList<UnitTable>& UnitKeptTables()
{
    // Kept out of UnitTables, so code that walks that list does not reach these four; work on both
    // groups has to go through both lists.
    static const QList<UnitTable> tables{
        {QStringLiteral("OFFERTE_ESECUTIVO"), QStringLiteral("IDOFFERRIGHE")},
        {QStringLiteral("OFFERTE RIGHE - MODULI ESECUTIVO"), QStringLiteral("IDOFFERRIGHE")},
        {QStringLiteral("OFFERTA_PANNELLI"), QStringLiteral("IDOFFERRIGHE")},
        {QStringLiteral("OFFERTA_LAVORAZIONI_PANNELLI"), QStringLiteral("IDOFFERRIGHE")},
    };
    return tables;
}
