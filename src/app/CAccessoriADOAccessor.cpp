/*
 * Supplies the catalogue statement and copies one of its result rows into the struct. The two are
 * tied by position alone: Bind reads the columns of the select list counted from 1, so a column
 * added, removed or moved in the query needs the same change in Bind.
 */
#include "app/CAccessoriADOAccessor.h"

#include "platform/db/CRowset.h"

// The kind id after ORDER keeps the values of kinds that share an ORDER together: the grid takes
// each run of rows of one kind as that kind's row.
QString CAccessoriADOAccessor::CatalogueQuery()
{
    // DEFAULT, CHECK, SELECT and ORDER are SQL keywords and are quoted to be read as column names.
    // The inner join gives a value one row for each section type that offers its kind, and none
    // when no section type does.
    return QStringLiteral(
        "SELECT ACCESSORI.IDACCESSORIO, ACCESSORI.IDVALACCESSORIO, ACCESSORI.\"DEFAULT\", "
        "ACCESSORI.IDDESCR, ACCESSORI_PER_SEZIONE.IDSEZIONE, ACCESSORI_PER_SEZIONE.PRINTALWAYS, "
        "ACCESSORI_PER_SEZIONE.TIPO, ACCESSORI.\"CHECK\", ACCESSORI_PER_SEZIONE.\"SELECT\", "
        "ACCESSORI.ORDERACC, ABILITA, DISABILITA, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, "
        "ACCESSORI.\"FILE\", VAL4 "
        "FROM ACCESSORI_PER_SEZIONE INNER JOIN ACCESSORI "
        "ON ACCESSORI_PER_SEZIONE.IDACCESSORIO = ACCESSORI.IDACCESSORIO "
        "ORDER BY ACCESSORI_PER_SEZIONE.IDSEZIONE, ACCESSORI_PER_SEZIONE.TIPO, "
        "ACCESSORI_PER_SEZIONE.\"ORDER\", ACCESSORI_PER_SEZIONE.IDACCESSORIO, ORDERACC, "
        "ACCESSORI.IDVALACCESSORIO");
}

void CAccessoriADOAccessor::Bind(const CRowset& row)
{
    kind = row.toLong(1);
    valueId = row.toLong(2);
    isDefault = row.toLong(3);
    textNumber = row.toLong(4);
    sectionType = row.toLong(5);
    printAlways = row.toBool(6);
    kindType = row.toLong(7);
    check = row.isNull(8) ? std::nullopt : std::optional<qint32>(row.toLong(8));
    locked = row.toLong(9);
    order = row.toLong(10);
    enables = row.text(11);
    disables = row.text(12);
    priceCode = row.text(13);
    time = row.toDouble(14);
    textNumberDb = row.toLong(15);
    val1 = row.toDouble(16);
    val2 = row.toDouble(17);
    val3 = row.toDouble(18);
    file = row.text(19);
    val4 = row.toDouble(20);
}
