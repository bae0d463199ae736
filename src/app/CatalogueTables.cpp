/*
 * Holds the start-up tables, zero or empty until they are filled, and answers lookups in the named
 * values.
 */
#include "app/CatalogueTables.h"

std::array<std::array<double, 10>, 38> g_SectionAttenuation{};
std::array<double, 33> g_Discounts{};
std::array<double, 10> g_FixedTimes{};

const std::array<QString, 5> g_SheetMetalPriceCodes{QStringLiteral("LAMZN"), QStringLiteral("LAMAL"),
                                                    QStringLiteral("LAMINOX"), QStringLiteral("LAMPREPLAST"),
                                                    QStringLiteral("LAMPREV")};
std::array<Currency, 5> g_SheetMetalPrices{};

QHash<QString, double> g_NamedSettings;

double GetNamedSetting(const QString& name)
{
    return g_NamedSettings.value(name, -1.0);
}

double VatFactor()
{
    // A missing VAT arrives as -1.0 and, like a stored 0, gives factor 0; 22.0 gives 0.22.
    const double percent = GetNamedSetting(QStringLiteral("VAT"));
    return percent > 0.0 ? percent / 100.0 : 0.0;
}

void ClearCatalogueTables()
{
    g_SectionAttenuation = {};
    g_Discounts = {};
    g_FixedTimes = {};
    // The price codes are constants and keep their content.
    g_SheetMetalPrices = {};
    g_NamedSettings.clear();
}
