#pragma once

#include "platform/values/Currency.h"

#include <QHash>
#include <QString>
#include <array>

// Catalogue and price tables that start-up copies into memory once; read-only afterwards.

// ATTENUAZIONI_SEZ in IDATT order, columns 1 to 10 of its first 38 rows; with fewer rows the
// remaining ones repeat the last row.
extern std::array<std::array<double, 10>, 38> g_SectionAttenuation;
// SCONTI: columns 1 to 33 of its row (column n at index n - 1)
extern std::array<double, 33> g_Discounts;
// TEMPI_FISSI: columns 1 to 10 of its row, minutes (column n at index n - 1)
extern std::array<double, 10> g_FixedTimes;

// The price codes of the sheet metals, and their prices per kilogram at the same index.
extern const std::array<QString, 5> g_SheetMetalPriceCodes;
extern std::array<Currency, 5> g_SheetMetalPrices;

// "VALORI STANDARD": named values of the catalogue
extern QHash<QString, double> g_NamedSettings;

// The named value (the name as spelt, case counts); -1.0 when there is none.
double GetNamedSetting(const QString& name);
// The VAT as a factor of the amount (0.22). The catalogue holds "VAT" as a percentage (22.0),
// as people write it; every VAT amount takes the factor from here. 0 without the value.
double VatFactor();

// Back to the content before start-up: every number 0, no named value.
void ClearCatalogueTables();
