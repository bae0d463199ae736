/*
 * Copies the current row of a catalogue recordset into named fields by 1-based column position.
 * The queries in CZEFApp select whole tables with *, so these numbers follow the column order of
 * the tables: a column inserted in the middle shifts all later ones without any error. Gaps in the
 * numbering are columns that the record does not keep.
 */
#include "app/CatalogueRecords.h"

#include "platform/db/CRowset.h"

void CPerditeADOAccessor::Bind(const CRowset& row)
{
    IDSEZIONE = row.toLong(1);
    // The values start right after the key: P[0] is column 2, P[3] is column 5.
    for (int i = 0; i < int(P.size()); ++i)
        P[size_t(i)] = row.toDouble(2 + i);
}

void CPrezziAccessor::Bind(const CRowset& row)
{
    CODINTERNO = row.text(2);
    CODARTICOLO = row.text(3);
    PREZZO = row.toCurrency(4);
    VALOREA = row.toDouble(6);
    VALOREB = row.toDouble(7);
    VALOREC = row.toDouble(8);
    DESCRIZIONE = row.text(9);
    IDDESCRDB = row.toLong(10);
}

void CLamieratiAccessor::Bind(const CRowset& row)
{
    IDSEZIONE = row.toLong(2);
    TIPO = row.toLong(3);
    DESCRIZIONE = row.text(4);
    IDMACCHINA = row.toLong(5);
    // F lies in two runs of columns: F[0] to F[14] are columns 6 to 20, and F[15] to F[18] are
    // columns 27 to 30. Columns 21 to 26, between them, hold other fields.
    for (int i = 0; i < 15; ++i)
        F[size_t(i)] = row.text(6 + i);
    for (int i = 15; i < 19; ++i)
        F[size_t(i)] = row.text(27 + i - 15);
    MATERIALE = row.text(21);
    SPESSORE = row.toDouble(22);
    CODPREZZO = row.text(23);
    NUMERO1 = row.toLong(24);
    CODICE2 = row.text(25);
    CONDIZIONE = row.text(26);
    ORDER = row.toLong(31);
    VAL1 = row.toDouble(32);
    VAL2 = row.toDouble(33);
    VAL3 = row.toDouble(34);
}

void CAttenuazioneADOAccessor::Bind(const CRowset& row)
{
    IDATT = row.toDouble(1);
    IDSEZIONE = row.toDouble(2);
    // Runs from column 3; up to eight entries fit before column 11, which VALORE11 takes.
    for (int i = 0; i < int(bands.size()); ++i)
        bands[size_t(i)] = row.toDouble(3 + i);
    VALORE11 = row.toDouble(11);
    DESCR = row.text(12);
}

void CFileDwgADOAccessor::Bind(const CRowset& row)
{
    NOMEBLOCCO = row.text(2);
    FILEDISEGNO = row.text(3);
    LAYER = row.text(4);
}

void CInfoOmegaADOAccessor::Bind(const CRowset& row)
{
    IDSEZIONE = row.toDouble(2);
    FACCIA = row.toDouble(3);
    POSIZIONE = row.text(4);
    CONDIZIONE = row.text(5);
    ORIZZONTALE = row.toDouble(7);
    LUNGHEZZA = row.text(8);
    ALTEZZA = row.text(9);
    DIVISIONE = row.toLong(10);
    POSPARETE = row.text(11);
}

void CFiltriADOAccessor::Bind(const CRowset& row)
{
    IDFILTRO = row.toLong(1);
    TIPO = row.toLong(2);
    EFFICIENZA = row.toLong(3);
    // DIMB comes before DIMA in the table, here and in the frame columns.
    DIMB = row.toLong(4);
    DIMA = row.toLong(5);
    DIMC = row.toLong(6);
    IDDIMTELAIO = row.toLong(7);
    PORTATA = row.toLong(8);
    PESO = row.toDouble(9);
    CODPREZZO = row.text(10);
    CODARTICOLO = row.text(12);
    DESCRIZIONE = row.text(13);
    CLASSE = row.toLong(14);
    COEFFPERDITA = row.toDouble(15);
    ESPPERDITA = row.toDouble(16);
    SUBRANGE = row.toLong(17);
    // From column 18 on the row holds the joined frame table, so each position is the frame's own
    // plus 17: DIMBTEL is column 2 there and 19 here. A column added to INFOFILTRI moves them all.
    DIMBTEL = row.toLong(19);
    DIMATEL = row.toLong(20);
    DIMCTEL = row.toLong(21);
    CODPREZZOTELAIO = row.text(23);
    PESOTELAIO = row.toDouble(24);
    CODARTICOLOTELAIO = row.text(25);
}

void CTelaiADOAccessor::Bind(const CRowset& row)
{
    IDTELAIO = row.toLong(1);
    DIMBTEL = row.toLong(2);
    DIMATEL = row.toLong(3);
    DIMCTEL = row.toLong(4);
    DESCRTELAIO = row.text(5);
    CODPREZZOTELAIO = row.text(6);
    PESOTELAIO = row.toDouble(7);
    CODARTICOLOTELAIO = row.text(8);
    NUMEROTELAIO = row.toLong(9);
}

void CCoeffStaticoADOAccessor::Bind(const CRowset& row)
{
    // Column 1 only orders the query and is not kept.
    LARGHEZZA = row.toLong(2);
    IDMACCHINA_DA = row.toLong(3);
    IDMACCHINA_A = row.toLong(4);
    COEFF = row.toDouble(5);
    IDDESCR = row.toLong(6);
}

void CWordCapitolatoAccessor::Bind(const CRowset& row)
{
    IDCAPITOLATO = row.toLong(1);
    DOCUMENTO = row.text(2);
    IDSEZIONE = row.toLong(3);
    ORDINE = row.toLong(4);
    REGOLA = row.toLong(5);
    SEGNAPOSTO = row.toLong(6);
    IDACCESSORIO = row.toLong(7);
    VALORENESSUNO = row.toLong(8);
}
