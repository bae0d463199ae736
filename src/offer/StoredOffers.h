#pragma once

#include <QtGlobal>

class COffer;

// What the offer selection does to stored offers; the open offer keeps its key and its unit.

// Deletes a stored offer with all its units, all or nothing: from the templates database in
// template mode, else from the offers database. False when it could not (shown).
bool DeleteStoredOffer(qint32 idOffer, bool templateMode);
