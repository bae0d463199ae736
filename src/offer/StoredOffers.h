#pragma once

#include <QtGlobal>
#include <optional>

class CDBCmdBase;
class COffer;

// What the offer selection does to stored offers; the open offer keeps its key and its unit.

// Deletes a stored offer with all its units, all or nothing: from the templates database in
// template mode, else from the offers database. False when it could not (shown).
bool DeleteStoredOffer(qint32 idOffer, bool templateMode);

// The largest offer number (PROGR) of a year in the offers or templates database; none when the
// year has no offer or the number cannot be read (shown).
std::optional<int> LargestOfferNumber(CDBCmdBase& session, int year);
