/*
 * Answers formula lookups from hashes and fixed numbers that a test fills in, logging each request
 * in one shared list, in call order, before answering it. The constructor installs the object
 * through SetFormulaTables and keeps the tables that call returned; the destructor puts them back.
 * Nested fakes must therefore be destroyed in reverse order of creation.
 */
#pragma once

#include "sections/base/FormulaTables.h"

#include <QHash>
#include <QStringList>

// Tables of a test, installed while the object lives. Rows are keyed by "table|condition";
// every request is recorded as the text the formula passed.
class FakeFormulaTables : public FormulaTables
{
public:
    FakeFormulaTables() : m_previous(SetFormulaTables(this)) {}
    ~FakeFormulaTables() override { SetFormulaTables(m_previous); }
    // A copy would never be installed itself, yet its destructor would restore m_previous while
    // the first object is still in use.
    FakeFormulaTables(const FakeFormulaTables&) = delete;
    FakeFormulaTables& operator=(const FakeFormulaTables&) = delete;

    std::optional<double> CatalogueValue(const QString& table, const QString& condition,
                                         int column) override
    {
        // The column is logged but is not in the key: with "T|A" set to 5, columns 2 and 3 both
        // answer 5.
        requests.append(QStringLiteral("DB %1|%2|%3").arg(table, condition).arg(column));
        const auto it = catalogue.constFind(table + u'|' + condition);
        return it == catalogue.constEnd() ? std::nullopt : std::optional<double>(*it);
    }
    std::optional<PriceRow> PriceTableValue(const QString& table, const QString& condition,
                                            int valueColumn, int textColumn) override
    {
        requests.append(QStringLiteral("PR %1|%2|%3|%4").arg(table, condition).arg(valueColumn).arg(textColumn));
        const auto it = prices.constFind(table + u'|' + condition);
        return it == prices.constEnd() ? std::nullopt : std::optional<PriceRow>(*it);
    }
    std::optional<PriceRow> PriceOfCode(const QString& code) override
    {
        requests.append(QStringLiteral("CODE %1").arg(code));
        const auto it = codes.constFind(code);
        return it == codes.constEnd() ? std::nullopt : std::optional<PriceRow>(*it);
    }
    double ComponentTime(const QString& code, double size, int cycle) override
    {
        // A double is logged with six significant digits, so a size of 1234.567 reads 1234.57.
        requests.append(QStringLiteral("TM %1|%2|%3").arg(code).arg(size).arg(cycle));
        return componentTime;
    }
    double SectionData(int type, double base, double height, int column) override
    {
        requests.append(QStringLiteral("SD %1|%2|%3|%4").arg(type).arg(base).arg(height).arg(column));
        return sectionData;
    }

    QHash<QString, double> catalogue;
    QHash<QString, PriceRow> prices;
    QHash<QString, PriceRow> codes;
    double componentTime = 0.0;
    double sectionData = 0.0;
    QStringList requests;

private:
    FormulaTables* m_previous;
};
