/*
 * Turns a LAMIERATI catalogue row into a sheet-metal piece and supplies the arithmetic around it.
 * A piece has to start from ForCatalogue, because ReadCatalogueRow fills only formula slots that
 * already exist and Value throws for a slot that is missing. Column positions are looked up once
 * and shared by the row readers. The formulas stay text here, and ReplaceFoldAllowance edits that
 * text without evaluating it.
 */
#include "sections/base/CQuotaLamiera.h"

#include "platform/db/CRowset.h"
#include "platform/db/SchemaDescription.h"
#include "platform/values/NumberHelpers.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

// Positions of the LAMIERATI columns the piece reads, from the table's description.
struct SheetMetalColumns
{
    int sectionType = 0;
    int kind = 0;
    int description = 0;
    int descriptionText = 0;
    std::array<int, CQuotaLamiera::kFormulaCount> formulas{};
    int material = 0;
    int thickness = 0;
    int priceCode = 0;
    int number1 = 0;
    int code2 = 0;
    int condition = 0;
};

const SheetMetalColumns& Columns()
{
    // Built on the first call and kept for the rest of the run, so the schema description has to
    // be there before the first row is read; without the table every position stays 0 for good.
    static const SheetMetalColumns columns = [] {
        SheetMetalColumns c;
        const TableDescription* table =
            SchemaDescription::program().table(QStringLiteral("macchine"), QStringLiteral("LAMIERATI"));
        if (!table)
            return c;
        c.sectionType = table->ordinalOf(QStringLiteral("IDSEZIONE"));
        c.kind = table->ordinalOf(QStringLiteral("TIPO"));
        c.description = table->ordinalOf(QStringLiteral("DESCRIZIONE"));
        c.descriptionText = table->ordinalOf(QStringLiteral("IDDESCRDB"));
        for (int i = 0; i < CQuotaLamiera::kFormulaCount; ++i)
            c.formulas[size_t(i)] = table->ordinalOf(QStringLiteral("F%1").arg(i + 1));
        c.material = table->ordinalOf(QStringLiteral("MATERIALE"));
        c.thickness = table->ordinalOf(QStringLiteral("SPESSORE"));
        c.priceCode = table->ordinalOf(QStringLiteral("CODPREZZO"));
        c.number1 = table->ordinalOf(QStringLiteral("NUMERO1"));
        c.code2 = table->ordinalOf(QStringLiteral("CODICE2"));
        c.condition = table->ordinalOf(QStringLiteral("CONDIZIONE"));
        return c;
    }();
    return columns;
}

void TakeText(const CRowset& row, int column, QString& text)
{
    if (!row.isNull(column))
        text = row.text(column);
}

void CheckValueNumber(const QList<double>& values, int n)
{
    // n is 1-based: 19 values accept 1 to 19, and an empty list rejects every n.
    if (n < 1 || n > values.size())
        throw std::out_of_range("sheet-metal piece has no value " + std::to_string(n));
}

} // namespace

double SheetMassKg(double areaM2, int material, double thicknessMm)
{
    // For example, 2 m2 of 1.5 mm sheet weigh 2 * 1.5 * 7.8 = 23.4 kg in steel and 8.1 kg in
    // aluminium.
    return areaM2 * thicknessMm * (material == kAluminiumSheet ? kAluminiumKgPerM2Mm : kSteelKgPerM2Mm);
}

CQuotaLamiera CQuotaLamiera::ForCatalogue()
{
    CQuotaLamiera piece;
    piece.formulas = QStringList(kFormulaCount, QString());
    piece.values = QList<double>(kFormulaCount, 0.0);
    return piece;
}

int CQuotaLamiera::CatalogueSectionType(const CRowset& row)
{
    return row.toLong(Columns().sectionType);
}

void CQuotaLamiera::ReadCatalogueRow(const CRowset& row)
{
    const SheetMetalColumns& columns = Columns();
    kind = row.toLong(columns.kind);
    if (!row.isNull(columns.description)) {
        description = row.text(columns.description);
        descriptionText = columns.descriptionText > 0 ? row.toLong(columns.descriptionText) : 0;
    }
    // Copied outside the NULL test, so a row without a description records the text the piece
    // already had.
    catalogueDescription = description;
    // Slot 0 takes F1 and slot 18 takes F19; a piece with an empty list takes no formula.
    for (int i = 0; i < kFormulaCount && i < formulas.size(); ++i)
        TakeText(row, columns.formulas[size_t(i)], formulas[i]);
    materialFormula = row.text(columns.material);
    thickness = row.toDouble(columns.thickness);
    TakeText(row, columns.priceCode, priceCode);
    number1 = row.toLong(columns.number1);
    code2 = row.text(columns.code2);
    TakeText(row, columns.condition, condition);
}

bool CQuotaLamiera::ReplaceFoldAllowance(QString& formula, double allowance)
{
    static const QString marker = QStringLiteral("@PG");
    static const QString variable = QStringLiteral("@PG@");
    const QString number = FormatNumber(allowance, 4);
    for (qsizetype at = formula.indexOf(marker); at >= 0; at = formula.indexOf(marker, at)) {
        // Near the end of the text mid returns fewer characters, so a trailing "@PG" also fails
        // here.
        if (formula.mid(at, variable.size()) != variable)
            return false;
        formula.replace(at, variable.size(), number);
        // Resumes the search behind the inserted number, so only text not yet searched is scanned.
        at += number.size();
    }
    return true;
}

double& CQuotaLamiera::Value(int n)
{
    CheckValueNumber(values, n);
    return values[n - 1];
}

double CQuotaLamiera::Value(int n) const
{
    CheckValueNumber(values, n);
    return values[n - 1];
}
