#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class CDBCmdBase;
class COffer;

// What the offer selection does to stored offers; the open offer keeps its key and its unit.

// Deletes a stored offer with all its units, all or nothing: from the templates database in
// template mode, else from the offers database. False when it could not (shown).
bool DeleteStoredOffer(qint32 idOffer, bool templateMode);

// What tells one stored offer from another to the user: its number (ProgrS) and year, its
// customer and its reference; a template offer by its name (kept as its customer).
struct StoredOfferName
{
    QString number;
    int year = -1;
    QString customer;
    QString reference;
};

// The question before a whole offer, or in template mode a whole template offer, is deleted,
// naming it: "17/2024 (Acme Oy, Hospital wing)", leaving out what is empty.
QString DeleteOfferQuestion(bool templateMode, const StoredOfferName& offer);

// The number (PROGR) a new offer of the year gets: one after the year's largest, where a largest
// number below 0 or above 10000 counts as none. Taken inside the caller's transaction under the
// year's lock, held until the transaction ends, so that two users storing offers at once never
// take one number. None when it cannot be read (shown) or no transaction is open.
std::optional<int> TakeNextOfferNumber(CDBCmdBase& session, int year);

// Whether an offer of the year already stands under that typed number (ProgrS, as the save stores
// it). Two users may type the same number; the number dialog warns, and the user may keep it.
// False also when it cannot be read (shown).
bool OfferNumberInUse(CDBCmdBase& session, int year, const QString& number);

// A number (ProgrS) that no other offer of the year has (the offer itself aside), blanks around either ignored: the wanted one
// when it is free, else the next free one after it (its last figures counted on, "801" to "802",
// "A-7" to "A-8"; "-2" added to one without figures); the offer's number within the year (progr)
// when the wanted number is empty or leaves no room. Read inside the caller's transaction under
// the year's lock (TakeNextOfferNumber), so that no other import takes it meanwhile. None when the
// numbers cannot be read (shown).
std::optional<QString> FreeOfferNumber(CDBCmdBase& session, qint32 idOffer, int year, const QString& wanted, int progr);
