#pragma once

#include "platform/db/CDBCmdBase.h"

// One session class per database, so that the application holds a typed session for each.
class CDBMacchine : public CDBCmdBase {};   // "macchine": the machine catalogue
class CDBOfferte : public CDBCmdBase {};    // "offerte": the offers
class CDBTemplate : public CDBCmdBase {};   // "template": the unit templates (offer tables)
class CDBPrezzi : public CDBCmdBase {};     // "prezzi": the prices
class CDBLanguage : public CDBCmdBase {};   // "language": the texts by number
class CDBGlossario : public CDBCmdBase {};  // "glossario": the glossary
