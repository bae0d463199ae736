#pragma once

#include "offer/TransferFile.h"

#include <QString>
#include <functional>
#include <optional>

class CDBCmdBase;

// What an imported offer gets of the receiving installation: the import dialog's values and the
// file it came from. Its number within the current year (PROGR) is taken by the import itself.
struct OfferImportNumbering
{
    qint32 agency = 1;    // IDAGENZIA
    QString series;       // SERIEAG
    QString offerNumber;  // ProgrS as typed; empty for the sending offer's number
    QString sourcePath;   // the file imported, kept with the offer
};

// Where a long export or import stands, for its progress display.
struct TransferProgress
{
    int unit = 0;    // 1-based unit being worked on
    int units = 0;
    QString table;   // the table being worked on
    int block = 0;   // 1-based table of the unit
    int blocks = 0;
};

// Moves an offer, or one unit, between offers databases through the offer transfer file. The
// export reads the rows of the offer and of its units from every table that holds a unit's rows,
// in key order; the import inserts them with new keys, the links pointing to the new rows, all in
// one transaction: it commits whole or leaves the database as it was.
//
// Failures of the database are shown by the session; a file that cannot be imported is refused,
// with error() telling why, before anything is written or, for a number of a section outside its
// field's range (seen once the unit is read back as it would open), before the commit. Neither
// operation shows anything else.
class OfferTransfer
{
public:
    // false from the progress function cancels the operation
    using Progress = std::function<bool(const TransferProgress&)>;

    explicit OfferTransfer(CDBCmdBase& offers) : m_session(offers) {}

    void SetProgress(Progress progress) { m_progress = std::move(progress); }

    // The offer with all its units (unitKey -1), or the offer's row and the one unit of that key,
    // which may belong to any offer. Nothing when a row cannot be read or the user cancelled.
    std::optional<TransferFile> Export(qint32 offerId, qint32 unitKey = -1);
    // The same written to a file, whole or not at all: a cancelled or failed export leaves the
    // file as it was.
    bool ExportToFile(qint32 offerId, qint32 unitKey, const QString& path);

    // A new offer with the file's units; its key, or -1. The offer's number within the current
    // year (PROGR) is taken in the import's transaction (TakeNextOfferNumber), and so is the
    // number it is known by: the one typed, else the sending offer's, when no offer of its year
    // has it, else the next free one (FreeOfferNumber); never the number of another offer.
    qint32 ImportOffer(const TransferFile& file, const OfferImportNumbering& numbering);
    // The file's units added to a stored offer, after its last unit; the key of the first new
    // unit, or -1. The file's offer row is not used.
    qint32 ImportUnits(const TransferFile& file, qint32 offerId);

    // Copies one unit of any offer into a stored offer, after its last unit, through the transfer
    // file's form; the new unit's key, or -1 after the failure has been shown.
    static qint32 CopyUnitIntoOffer(CDBCmdBase& offers, qint32 unitKey, qint32 offerId);

    bool cancelled() const { return m_cancelled; }
    // the number the offer of the last ImportOffer is known by ("2026-801"), and the one it asked
    // for (typed, else the sending offer's); empty when none was imported
    const QString& offerNumber() const { return m_offerNumber; }
    const QString& wantedNumber() const { return m_wantedNumber; }
    // why the last operation failed, for the user; empty when the database reported it or the
    // user cancelled
    const QString& error() const { return m_error; }

private:
    bool ReadTable(const TableDescription& table, const QString& column, qint32 key, TransferTable& into);
    qint32 Import(const TransferFile& file, const OfferImportNumbering* numbering, qint32 offerId);
    bool Report(const TransferProgress& progress);
    qint32 Fail(const QString& error);

    CDBCmdBase& m_session;
    Progress m_progress;
    bool m_cancelled = false;
    QString m_error;
    QString m_offerNumber;
    QString m_wantedNumber;
};
