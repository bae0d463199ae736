#include "sections/base/FormulaTables.h"

#include <utility>

namespace {

FormulaTables*& Installed()
{
    static FormulaTables* tables = nullptr;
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
