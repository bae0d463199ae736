/*
 * Keeps the program-wide pointer to the tables that formulas read.
 */
#include "sections/base/FormulaTables.h"

#include "sections/base/DatabaseFormulaTables.h"

#include <utility>

namespace {

// Both statics are created on first use; installed tables are not owned and must outlive their
// use.
FormulaTables*& Installed()
{
    static DatabaseFormulaTables databases;
    static FormulaTables* tables = &databases;
    return tables;
}

} // namespace

FormulaTables* CurrentFormulaTables()
{
    return Installed();
}

FormulaTables* SetFormulaTables(FormulaTables* tables)
{
    return std::exchange(Installed(), tables);
}
