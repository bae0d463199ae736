#pragma once

#include "platform/values/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

class CRowset;

// Sheet densities in kg per m2 of sheet and mm of thickness: aluminium (material 2) and every
// other material, which is steel.
constexpr double kAluminiumKgPerM2Mm = 2.7;
constexpr double kSteelKgPerM2Mm = 7.8;
constexpr int kAluminiumSheet = 2;

// Mass in kg of a sheet of that area (m2), material code and thickness (mm).
double SheetMassKg(double areaM2, int material, double thicknessMm);

// One sheet-metal piece of a section, loaded from the catalogue table LAMIERATI for the section's
// type and the unit's model. Its 19 dimension formulas develop into its values (1 and 2 the base
// width and length, 3 to 6 the flanges on the width, 7 to 10 those on the length, 15 the number
// of pieces), and from them into its developed size, area and weight. Copies are deep; an
// assignment leaves the target with the source's formulas and values, however many.
struct CQuotaLamiera
{
    static constexpr int kFormulaCount = 19;

    // a piece as the loaders start it: 19 empty formulas, 19 zero values
    static CQuotaLamiera ForCatalogue();

    // Copies a LAMIERATI row into the piece. A NULL text leaves the piece's text as it was; the
    // kind, the material, the thickness, NUMERO1 and CODICE2 are always taken. The description's
    // text number goes with the description: a row's own description brings its own number (none
    // when NULL), a NULL description keeps the number with the text. Formulas are taken
    // up to the piece's own number of formulas.
    void ReadCatalogueRow(const CRowset& row);
    // IDSEZIONE of a LAMIERATI row: the section type, 99 every type
    static int CatalogueSectionType(const CRowset& row);

    // Replaces every "@PG@" of a formula with the fold allowance, written with at most 4
    // decimals; false when an "@PG" is not the start of one (the formula is then replaced up to it).
    static bool ReplaceFoldAllowance(QString& formula, double allowance);

    // Value n, counted from 1; std::out_of_range when the piece has fewer values.
    double& Value(int n);
    double Value(int n) const;

    QStringList formulas;           // dimension formulas, in the table's column order
    QString description;            // the price lines replace it with their own text
    qint32 descriptionText = 0;     // text number of the catalogue's description, 0 none
    qint32 kind = 0;                // 2: never priced
    QList<double> values;           // the evaluated formulas
    bool included = false;          // the price lines priced the piece
    QString materialFormula;        // evaluates to the material code: 2 aluminium, else steel
    double thickness = 0.0;         // mm; -1 the unit's thickness for the material
    QString text3;
    double value1 = 0.0;
    double factor = 1.0;
    double value2 = 0.0;
    double quantity = 0.0;          // developed area, m2; the count for a piece with a price code
    QString priceCode;              // a text starting with "=" is a formula giving the code
    QString code2;
    double value3 = 0.0;            // developed width, mm
    double value4 = 0.0;            // developed length, mm
    double weight = 0.0;            // kg
    qint32 number1 = 0;
    qint32 count = 0;
    Currency price;
    QString condition;              // when not empty the piece counts only where it is not 0
    QString text4;
    qint32 value5 = 0;
    // The description as the catalogue gives it: the work times are looked up by it, whatever
    // the price lines later write into description.
    QString catalogueDescription;
};
