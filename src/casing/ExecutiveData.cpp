/*
 * Stores a unit's section sizes, omegas and machined panels as rows under its row key, and reads
 * them back. Save replaces all four tables' rows in one transaction: deletes first, then sections,
 * omegas, panels and cut-outs. Reading is in two parts: Load fills the caller's sections and the
 * faces' omegas, while LoadMachinedPanels returns the panels as a separate list. No row carries a
 * sequence number, so the order of the inserts is data: the reading queries sort by the counter
 * keys to get it back.
 */
#include "casing/ExecutiveData.h"

#include "casing/MachinedPanels.h"

#include "platform/db/CDBCmdBase.h"
#include "platform/values/NumberHelpers.h"
#include "production/infoPannelliSezione.h"

#include <QHash>

namespace {

// Stored positions and lengths keep two decimals.
constexpr int kStoredDecimals = 2;

// Any non-zero byte is written as 1, so a flag of 2 is stored as 1, and Load tests for non-zero
// when it reads the flag.
int StoredFlag(quint8 flag)
{
    return flag != 0 ? 1 : 0;
}

// Module and face are stored as zero-based list indexes, the same ones Load uses to find the face
// again. The first insert that fails ends the loops with false, which makes Save leave without a
// commit; modules without omegas write nothing and give true.
bool SaveOmegas(CDBCmdBase& session, qint32 unitRow, const QList<infoPannelliSezione>& modules)
{
    const QString insert = QStringLiteral(
        "INSERT INTO \"OFFERTE RIGHE - MODULI ESECUTIVO\" (IDOFFERRIGHE, MODULO, FACCIA, POSXOMEGA, POSYOMEGA, "
        "LUNGHEZZA, ORIZZONTALE, SOLODIVISIONE, TIPOPROFILO, ESCLUDI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (qsizetype m = 0; m < modules.size(); ++m) {
        const QList<infoPareteSezione>& faces = modules[m].faces;
        for (qsizetype f = 0; f < faces.size(); ++f) {
            for (const infoOmega& omega : faces[f].omegas) {
                // Bound by position: the values must stay in the order of the column list above.
                // With two decimals kept, a position of 1234.567 is stored as 1234.57.
                const QVariantList values{unitRow,
                                          int(m),
                                          int(f),
                                          RoundToDecimals(omega.positionX, kStoredDecimals),
                                          RoundToDecimals(omega.positionY, kStoredDecimals),
                                          RoundToDecimals(omega.length, kStoredDecimals),
                                          StoredFlag(omega.horizontal),
                                          StoredFlag(omega.divisionOnly),
                                          omega.profileType,
                                          StoredFlag(omega.excluded)};
                if (!session.ExecuteSQL(insert, values))
                    return false;
            }
        }
    }
    return true;
}

// One panel row and a row per cut-out, which names the panel row the insert gave.
bool SavePanel(CDBCmdBase& session, qint32 unitRow, const MachinedPanel& panel)
{
    // The new key is needed at once, since each cut-out row below refers to its panel by it.
    const qint32 panelRow = session.InsertAndGetNewId(
        QStringLiteral("INSERT INTO OFFERTA_PANNELLI (IDOFFERRIGHE, MODULO, FACCIA, POSX, POSY, PORTINA, CERNIERA) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)"),
        QStringLiteral("OFFERTA_PANNELLI"), QStringLiteral("IDPANNELLO"),
        {unitRow, panel.module, panel.face, RoundToDecimals(panel.posX, kStoredDecimals),
         RoundToDecimals(panel.posY, kStoredDecimals), int(panel.kind), int(panel.hingeSide)});
    // -1 stands for a failed insert; going on would write cut-outs that belong to no panel row.
    if (panelRow == -1)
        return false;
    // Each cut-out also carries the unit row, which lets Save delete and LoadCutouts read all
    // cut-outs of a unit without going through the panel table.
    for (const lavPann& cutout : panel.cutouts) {
        if (!session.ExecuteSQL(QStringLiteral("INSERT INTO OFFERTA_LAVORAZIONI_PANNELLI (IDPANNELLO, IDOFFERRIGHE, TIPO, "
                                               "TIPOFORO, POSX, POSY, DIMX, DIMY) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                                {panelRow, unitRow, cutout.tipo, cutout.tipoForo,
                                 RoundToDecimals(cutout.x, kStoredDecimals),
                                 RoundToDecimals(cutout.y, kStoredDecimals), cutout.sx, cutout.sy}))
            return false;
    }
    return true;
}

// Collect picks the panels to store from the modules; when it finds none, no row is written and
// the answer is still true.
bool SavePanels(CDBCmdBase& session, qint32 unitRow, const QList<infoPannelliSezione>& modules)
{
    for (const MachinedPanel& panel : MachinedPanels::Collect(modules)) {
        if (!SavePanel(session, unitRow, panel))
            return false;
    }
    return true;
}

// The cut-outs of the unit's panel rows, by panel row, in the order they were written.
QHash<qint32, QList<lavPann>> LoadCutouts(CDBCmdBase& session, qint32 unitRow)
{
    QHash<qint32, QList<lavPann>> cutouts;
    CRowset rows;
    // One query serves all panels of the unit. When it fails the result is empty, and
    // LoadMachinedPanels then returns its panels without cut-outs.
    if (!session.query(QStringLiteral("SELECT IDPANNELLO, TIPO, TIPOFORO, POSX, POSY, DIMX, DIMY "
                                      "FROM OFFERTA_LAVORAZIONI_PANNELLI WHERE IDOFFERRIGHE = ? ORDER BY IDLAVORAZIONE"),
                       {unitRow}, rows))
        return cutouts;
    for (bool more = rows.moveFirst(); more; more = rows.moveNext()) {
        lavPann cutout;
        cutout.tipo = rows.toLong("TIPO");
        cutout.tipoForo = rows.toLong("TIPOFORO");
        cutout.x = rows.toDouble("POSX");
        cutout.y = rows.toDouble("POSY");
        cutout.sx = rows.toLong("DIMX");
        cutout.sy = rows.toLong("DIMY");
        // The first cut-out of a panel row creates its list here; a panel without cut-outs gets no
        // entry in the hash.
        cutouts[rows.toLong("IDPANNELLO")].append(cutout);
    }
    return cutouts;
}

} // namespace

bool ExecutiveData::Save(CDBCmdBase& session, qint32 unitRow, const QList<SectionProductionSize>& sections,
                         const QList<infoPannelliSezione>& modules)
{
    if (unitRow == kUnstoredUnit)
        return false;
    // Every return before the commit at the end leaves the transaction uncommitted, so the deletes
    // below do not outlive a failed insert.
    CLocalTransaction transaction(session);
    if (!transaction.started())
        return false;
    // a statement that fails undoes the whole save: half a unit's executive data is no use
    const CDBCmdBase::AllOrNothing wholeSave(session);
    // The old rows go first, so a unit saved with fewer sections or omegas than before keeps no
    // leftovers. Cut-outs are deleted ahead of the panel rows they refer to.
    if (!session.ExecuteSQL(QStringLiteral("DELETE FROM OFFERTE_ESECUTIVO WHERE IDOFFERRIGHE = ?"), {unitRow})
        || !session.ExecuteSQL(QStringLiteral("DELETE FROM \"OFFERTE RIGHE - MODULI ESECUTIVO\" WHERE IDOFFERRIGHE = ?"),
                               {unitRow})
        || !session.ExecuteSQL(QStringLiteral("DELETE FROM OFFERTA_LAVORAZIONI_PANNELLI WHERE IDOFFERRIGHE = ?"), {unitRow})
        || !session.ExecuteSQL(QStringLiteral("DELETE FROM OFFERTA_PANNELLI WHERE IDOFFERRIGHE = ?"), {unitRow}))
        return false;
    // An empty section list writes no row here, and Load and HasSavedData then answer false for
    // the unit even if omegas or panels were stored.
    for (const SectionProductionSize& section : sections) {
        if (!session.ExecuteSQL(QStringLiteral("INSERT INTO OFFERTE_ESECUTIVO (IDOFFERRIGHE, LENGTH, HEIGHT) VALUES (?, ?, ?)"),
                                {unitRow, section.length, section.height}))
            return false;
    }
    // The chain stops at the first false, so the commit is reached only when every insert went
    // through.
    return SaveOmegas(session, unitRow, modules) && SavePanels(session, unitRow, modules) && transaction.commit();
}

bool ExecutiveData::Load(CDBCmdBase& session, qint32 unitRow, QList<SectionProductionSize>& sections,
                         QList<infoPannelliSezione>& modules)
{
    if (unitRow == kUnstoredUnit)
        return false;
    // the counter keys give the order the rows were written in, which is the section order
    CRowset sectionRows;
    // Asked before either list is touched, which is what lets a false answer leave the caller's
    // data unchanged.
    if (!session.query(QStringLiteral("SELECT LENGTH, HEIGHT FROM OFFERTE_ESECUTIVO WHERE IDOFFERRIGHE = ? "
                                      "ORDER BY IDESECUTIVO"),
                       {unitRow}, sectionRows)
        || !sectionRows.hasRow())
        return false;
    qsizetype k = 0;
    // The list is filled, never resized: five stored rows for three sections set entries 0 to 2
    // and ignore the rest, two rows leave sections[2] as it was.
    for (bool more = sectionRows.moveFirst(); more && k < sections.size(); more = sectionRows.moveNext(), ++k)
        sections[k] = {sectionRows.toDouble("LENGTH"), sectionRows.toDouble("HEIGHT")};

    // Faces are emptied before the omega query, because AddOmega below adds to what is there. If
    // that query fails the answer is still true, the section sizes having been taken.
    for (infoPannelliSezione& module : modules) {
        for (infoPareteSezione& face : module.faces)
            face.omegas.clear();
    }
    CRowset omegaRows;
    if (!session.query(QStringLiteral("SELECT MODULO, FACCIA, POSXOMEGA, POSYOMEGA, LUNGHEZZA, ORIZZONTALE, "
                                      "SOLODIVISIONE, TIPOPROFILO, ESCLUDI FROM \"OFFERTE RIGHE - MODULI ESECUTIVO\" "
                                      "WHERE IDOFFERRIGHE = ? ORDER BY IDMODULOESECUTIVO"),
                       {unitRow}, omegaRows))
        return true;
    for (bool more = omegaRows.moveFirst(); more; more = omegaRows.moveNext()) {
        const qint32 m = omegaRows.toLong("MODULO");
        const qint32 f = omegaRows.toLong("FACCIA");
        // The module index is tested before it is used to reach the faces; a casing rebuilt with
        // fewer modules than when it was saved drops the surplus rows.
        if (m < 0 || m >= modules.size() || f < 0 || f >= modules[m].faces.size())
            continue;
        // The fixed arguments stand for what the table has no column for; FaceOmegasModel::WriteTo
        // passes the same ones, so omegas from either source start out alike.
        modules[m].faces[f].AddOmega(omegaRows.toDouble("POSXOMEGA"), omegaRows.toDouble("POSYOMEGA"),
                                     omegaRows.toDouble("LUNGHEZZA"), omegaRows.toLong("ORIZZONTALE") != 0, 0, -1,
                                     -1, omegaRows.toLong("SOLODIVISIONE") != 0, omegaRows.toLong("ESCLUDI") != 0, 0,
                                     omegaRows.toLong("TIPOPROFILO"), 0.0, -1);
    }
    return true;
}

QList<MachinedPanel> ExecutiveData::LoadMachinedPanels(CDBCmdBase& session, qint32 unitRow)
{
    QList<MachinedPanel> panels;
    CRowset rows;
    if (unitRow == kUnstoredUnit
        || !session.query(QStringLiteral("SELECT IDPANNELLO, MODULO, FACCIA, POSX, POSY, PORTINA, CERNIERA "
                                         "FROM OFFERTA_PANNELLI WHERE IDOFFERRIGHE = ? ORDER BY IDPANNELLO"),
                          {unitRow}, rows))
        return panels;
    // Read once ahead of the loop and matched by panel key in memory, instead of one query per
    // panel.
    const QHash<qint32, QList<lavPann>> cutouts = LoadCutouts(session, unitRow);
    for (bool more = rows.moveFirst(); more; more = rows.moveNext()) {
        // The braces fill the panel by position, so this order has to follow its fields. A key
        // missing from the hash gives an empty cut-out list.
        panels.append({rows.toLong("MODULO"), rows.toLong("FACCIA"), rows.toDouble("POSX"), rows.toDouble("POSY"),
                       qint16(rows.toLong("PORTINA")), qint16(rows.toLong("CERNIERA")),
                       cutouts.value(rows.toLong("IDPANNELLO"))});
    }
    return panels;
}

bool ExecutiveData::HasSavedData(CDBCmdBase& session, qint32 unitRow)
{
    if (unitRow == kUnstoredUnit)
        return false;
    CRowset rows;
    // Looks in the same table whose rows Load requires, so omega or panel rows alone do not count.
    // One row is enough to answer.
    return session.query(QStringLiteral("SELECT IDESECUTIVO FROM OFFERTE_ESECUTIVO WHERE IDOFFERRIGHE = ? LIMIT 1"),
                         {unitRow}, rows)
        && rows.hasRow();
}
