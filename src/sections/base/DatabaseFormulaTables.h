#pragma once

#include "platform/db/CRowset.h"
#include "sections/base/FormulaTables.h"

#include <QCache>
#include <QSet>
#include <QVariantList>

// The formula look-ups on the application's catalogue ("macchine") and price ("prezzi")
// databases. A look-up reads only a table of that database's schema, with a condition of the
// grammar of TranslateCondition whose values are bound; any other is refused and the user told
// once per database session. The first row of every query is kept per database session and query: both databases are
// only read while the program runs, and a new session (another database) starts afresh.
class DatabaseFormulaTables : public FormulaTables
{
public:
    std::optional<double> CatalogueValue(const QString& table, const QString& condition,
                                         int column) override;
    std::optional<PriceRow> PriceTableValue(const QString& table, const QString& condition,
                                            int valueColumn, int textColumn) override;
    std::optional<PriceRow> PriceOfCode(const QString& code) override;
    double ComponentTime(const QString& code, double size, int cycle) override;
    double SectionData(int type, double base, double height, int column) override;

private:
    // The first row of a table of the database that meets the condition; null when the look-up
    // is refused, cannot run or finds no row.
    const CRowset* LookUp(const QString& database, const QString& table, const QString& condition);
    // The first row of a query on the database; null when it cannot run or finds no row.
    const CRowset* FirstRow(const QString& database, const QString& sql, const QVariantList& values);
    // Tells the user once per session of the database.
    void Refuse(const QString& database, const QString& message);

    QCache<QString, CRowset> m_rows{1000};
    QSet<QString> m_refused;
};
