#pragma once

#include "platform/values/Currency.h"

#include <QString>
#include <optional>

// The catalogue and price data that the formula language looks up (DBTABLE, PRTABLE, TMTABLE,
// GETSEZDATO). The program answers from its databases; tests install tables of their own.
class FormulaTables
{
public:
    virtual ~FormulaTables() = default;

    struct PriceRow
    {
        Currency value;
        QString text;
    };

    // A 1-based column of the first row of a catalogue table that meets the condition, read as
    // a number; nothing when the look-up cannot run or finds no row.
    virtual std::optional<double> CatalogueValue(const QString& table, const QString& condition,
                                                 int column) = 0;
    // The value column (an amount) and the text column of the first row of a price table that
    // meets the condition; nothing when the look-up cannot run or finds no row.
    virtual std::optional<PriceRow> PriceTableValue(const QString& table, const QString& condition,
                                                    int valueColumn, int textColumn) = 0;
    // The price and the description of the article with that internal code in PREZZI.
    virtual std::optional<PriceRow> PriceOfCode(const QString& code) = 0;
    // Work time in minutes of a component of that size for a work cycle; 0 when none is known.
    virtual double ComponentTime(const QString& code, double size, int cycle) = 0;
    // Assembly time (column 1) or sheet-metal area (column 2) of a section type for the smallest
    // catalogue size that holds the base and height; 0 when none is known.
    virtual double SectionData(int type, double base, double height, int column) = 0;
};

// The tables the formulas read: the application's databases unless others are installed; null
// when none are (every look-up then fails).
FormulaTables* CurrentFormulaTables();
// Installs the tables and returns the previous ones.
FormulaTables* SetFormulaTables(FormulaTables* tables);
