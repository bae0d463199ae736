// Deleting units and offers, and writing the unit's commercial terms.
#include "offer/COffer.h"

#include "app/AppDatabases.h"
#include "app/CPicture.h"
#include "offer/CZEFDoc.h"
#include "offer/UnitTables.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"

#include <QDir>
#include <QFile>

namespace {

// The unit's rows in the tables of a list, from the last table to the first.
bool DeleteRows(CDBCmdBase& session, const QList<UnitTable>& tables, int idUnitRow)
{
    for (auto table = tables.crbegin(); table != tables.crend(); ++table) {
        if (!session.ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table->sqlName(), table->unitColumn),
                                {idUnitRow}))
            return false;
    }
    return true;
}

} // namespace

bool COffer::DeleteUnitRows(int idUnitRow)
{
    CDBCmdBase& session = GetSession();
    CLocalTransaction transaction(session);
    if (!transaction.started())
        return false;
    // the unit row last, after everything that belongs to it
    return DeleteRows(session, UnitTables(), idUnitRow) && transaction.commit();
}

bool COffer::DeleteUnit()
{
    // a unit that was never stored has no rows, and the places of the stored units stay
    if (m_units.m_nIdUnitRow == -1)
        return false;
    CDBCmdBase& session = GetSession();
    CLocalTransaction transaction(session);
    if (!transaction.started()) {
        platform::showMessage(QStringLiteral("Error deleting unit"));
        return false;
    }
    if (!DeleteStoredUnit(session) || !transaction.commit())
        return false;
    // the picture goes only once the template's rows are gone for good
    if (m_session.m_bTemplateMode)
        QFile::remove(CPicture::FileFor(TemplatePicturePath(m_units.m_nIdUnitRow)));
    LoadUnitList(m_header.m_nIdOffer);
    return true;
}

bool COffer::DeleteStoredUnit(CDBCmdBase& session)
{
    // The offer's row stays locked until the commit, as a save and an import lock it: the places
    // are read and moved while no one else moves them. The unit's place is the stored one.
    CRowset place;
    if (!session.ExecuteSQL(QStringLiteral("UPDATE OFFERTE SET IDOFFER = IDOFFER WHERE IDOFFER = ?"), {m_header.m_nIdOffer})
        || !session.query(QStringLiteral("SELECT POSMACCHINA FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?"), {m_units.m_nIdUnitRow},
                          place))
        return false;
    // the production data that a save keeps go with the unit itself
    if (!DeleteRows(session, UnitKeptTables(), m_units.m_nIdUnitRow) || !DeleteUnitRows(m_units.m_nIdUnitRow))
        return false;
    // The units after it move up one place. A place is unique and checked row by row, so they
    // first step aside to the negative places, then come back one place further up.
    if (place.hasRow() && !place.isNull(1)
        && (!session.ExecuteSQL(QStringLiteral("UPDATE OFFERTE_RIGHE SET POSMACCHINA = -POSMACCHINA "
                                               "WHERE POSMACCHINA > ? AND IDOffer = ?"),
                                {place.toLong(1), m_header.m_nIdOffer})
            || !session.ExecuteSQL(QStringLiteral("UPDATE OFFERTE_RIGHE SET POSMACCHINA = -POSMACCHINA - 1 "
                                                  "WHERE POSMACCHINA < ? AND IDOffer = ?"),
                                   {-place.toLong(1), m_header.m_nIdOffer})))
        return false;
    // the offer goes with its last unit; counted in the database, where another user may have
    // added a unit since the list was read
    CRowset units;
    if (!session.query(QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOffer = ?"), {m_header.m_nIdOffer}, units))
        return false;
    return units.toLong(1) != 0
        || session.ExecuteSQL(QStringLiteral("DELETE FROM OFFERTE WHERE IDOFFER = ?"), {m_header.m_nIdOffer});
}

bool COffer::DeleteOffer()
{
    const qint32 idUnitRow = m_units.m_nIdUnitRow;
    const qint32 unitPos = m_unit.m_nUnitPos;
    CDBCmdBase& session = GetSession();
    QList<qint32> deleted;
    bool done = false;
    {
        // A unit that another user adds meanwhile goes too: the list is read again after each.
        CLocalTransaction transaction(session);
        done = transaction.started();
        while (done && !m_units.m_arrUnitRows.isEmpty()) {
            m_units.m_nIdUnitRow = m_units.m_arrUnitRows.first().IDOFFERRIGHE;
            m_unit.m_nUnitPos = m_units.m_arrUnitRows.first().POSMACCHINA;
            done = DeleteStoredUnit(session) && LoadUnitList(m_header.m_nIdOffer);
            deleted.append(m_units.m_nIdUnitRow);
        }
        done = done && transaction.commit();
    }
    if (!done) {
        // the rollback brought every unit back: the offer is as it was
        m_units.m_nIdUnitRow = idUnitRow;
        m_unit.m_nUnitPos = unitPos;
        LoadUnitList(m_header.m_nIdOffer);
        platform::showMessage(QStringLiteral("Error deleting offer"));
        return false;
    }
    // the pictures go only once the templates' rows are gone for good
    if (m_session.m_bTemplateMode) {
        for (const qint32 unit : std::as_const(deleted))
            QFile::remove(CPicture::FileFor(TemplatePicturePath(unit)));
    }
    return true;
}

QString COffer::TemplatePicturePath(int idUnitRow)
{
    return QDir(TemplatesFolder(platform::profile())).filePath(QStringLiteral("Template%1.emf").arg(idUnitRow));
}

bool COffer::SaveUnitTerms(CDBCmdBase& session)
{
    return UpdateStoredRow(session, QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("IDOFFERRIGHE"), m_units.m_nIdUnitRow,
                           {{"VALIDITA", m_header.m_strValidity.left(kOfferTextLength)},
                            {"RIFERIMENTO", m_unit.m_strReference.left(kOfferTextLength)},
                            {"CONSEGNA", m_header.m_strDelivery.left(kOfferTextLength)},
                            {"PAGAMENTO", m_header.m_strPayment.left(kOfferTextLength)},
                            {"GARANZIA", m_header.m_strWarranty.left(kOfferTextLength)},
                            {"TRASPORTO", m_header.m_strTransport.left(kOfferTextLength)},
                            {"NOTE", m_header.m_strNotes}});
}

void COffer::UpdateViews(int beforeSplit, int sectionFlag)
{
    if (m_session.m_pDoc)
        m_session.m_pDoc->SendVentHint(beforeSplit != 0, sectionFlag != 0);
}
