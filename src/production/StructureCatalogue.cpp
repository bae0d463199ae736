#include "production/StructureCatalogue.h"

#include "app/AppDatabases.h"
#include "app/CLanguage.h"
#include "platform/db/CRowset.h"
#include "platform/values/NumberHelpers.h"
#include "production/CasingModel.h"
#include "production/infoEl.h"

#include <stdexcept>

namespace {

constexpr int kSheetMetalText = 155095;         // "Sheet metal"
constexpr qsizetype kFirstSheetComponentRow = 14;
constexpr qint32 kTemplateRowKind = -1;         // IDTIPOOMEGA of the templates

// The material's text in a sheet-metal row; empty for a material without one.
QString SheetMaterialText(qint32 material)
{
    switch (material) {
    case 1: return QStringLiteral("ZN");
    case 2: return QStringLiteral("AL");
    case 3:
    case 7: return QStringLiteral("IX");
    case 4: return QStringLiteral("PL");
    case 5: return QStringLiteral("PR");
    case 8: return QStringLiteral("FOR");
    default: return {};
    }
}

} // namespace

void StructureCatalogue::LoadTemplates()
{
    CRowset rows;
    if (!appSessions().m_dbPrezzi.query(
            QStringLiteral("SELECT IDCOMPONENTE, Codice, TIPOCOMP, CODCOMPONENTE, RIFERIMENTO, PESO, "
                           "PREZZOKG, SPESSORE, VALORE8, VALORE10, LUNGMAX, LUNG2, MINUTILAVORO "
                           "FROM \"COMPONENTI STRUTTURA\" WHERE IDTIPOOMEGA = ? "
                           "ORDER BY TIPOCOMP, IDCOMPONENTE"),
            {kTemplateRowKind}, rows))
        return;
    QList<infoCompStrut> templates(CasingModel::kStructureTemplateCount);
    QList<bool> filled(CasingModel::kStructureTemplateCount, false);
    for (bool more = rows.moveFirst(); more; more = rows.moveNext()) {
        const qint32 slot = rows.toLong("TIPOCOMP");
        if (slot < 0 || slot >= CasingModel::kStructureTemplateCount || filled[slot])
            continue;
        filled[slot] = true;
        infoCompStrut& component = templates[slot];
        component.codeValue = rows.toLong("IDCOMPONENTE");
        component.codeText = rows.text("Codice");
        component.componentCode = rows.text("CODCOMPONENTE");
        component.reference = rows.text("RIFERIMENTO");
        component.unitWeight = rows.toDouble("PESO");
        component.unitPrice = rows.toCurrency("PREZZOKG");
        component.totalPrice = component.unitPrice;
        component.times = StructureTimeOf(rows);
    }
    m_casing.m_arrStructureTemplates = templates;
}

double StructureCatalogue::AddComponentTime(double size, CycleTimes* times, double quantity, const QString& code,
                                            bool clear)
{
    CDBMacchine& catalogue = appSessions().m_dbMacchine;
    if (m_casing.m_componentTimes.session != catalogue.connectionName()) {
        m_casing.m_componentTimes.clear();
        m_casing.m_componentTimes.session = catalogue.connectionName();
    }
    auto kept = m_casing.m_componentTimes.rows.constFind(code);
    if (kept == m_casing.m_componentTimes.rows.cend()) {
        CRowset rows;
        // a query that cannot run has been reported and is not kept: the next call tries again
        if (!catalogue.query(QStringLiteral("SELECT IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX "
                                            "FROM \"TEMPI COMPONENTI\" WHERE CODICE = ? ORDER BY IDTEMPO"),
                             {code}, rows))
            return 0.0;
        QList<ComponentTimeRow> curves;
        for (bool more = rows.moveFirst(); more; more = rows.moveNext())
            curves.append(ComponentTimeRow::FromQuery(rows));
        kept = m_casing.m_componentTimes.rows.insert(code, curves);
    }

    if (times && clear)
        times->fill(0.0);
    double total = 0.0;
    for (const ComponentTimeRow& curve : *kept) {
        const double minutes = curve.TimeAt(size) * quantity;
        if (times && curve.cycle >= 1 && curve.cycle <= qint32(times->size()))
            (*times)[size_t(curve.cycle - 1)] += minutes;
        total += minutes;
    }
    return total;
}

void StructureCatalogue::AddModuleSheetWeight(const infoEl& row, QList<infoEl>& rows)
{
    for (infoEl& existing : rows) {
        if (existing.material == row.material && existing.thickness == row.thickness) {
            existing.kilograms += row.kilograms;
            return;
        }
    }
    rows.append(row);
}

void StructureCatalogue::AddSheetWeightComponents(QList<infoCompStrut>& components, const QList<infoEl>& rows)
{
    QString sheetMetal;
    g_Language.GetText(kSheetMetalText, sheetMetal);
    QString material;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const infoEl& row = rows[i];
        // a material without a text of its own keeps the previous row's
        if (const QString own = SheetMaterialText(row.material); !own.isEmpty())
            material = own;
        infoCompStrut component;
        component.description = QStringLiteral("%1 %2  %3/10")
                                    .arg(sheetMetal, material,
                                         QString::number(qRound(row.thickness * 10.0)).rightJustified(2));
        component.unit = QStringLiteral("KG");
        component.quantity = component.shownQuantity = RoundToDecimals(row.kilograms, 2);
        component.codeText = row.text1;
        if (component.quantity > 0.0) {
            component.totalPrice = Currency::fromDouble(component.quantity * CurrencyToDouble(row.price));
            component.unitPrice = row.price;
        }
        if (i == 0) {
            if (components.size() <= kFirstSheetComponentRow)
                throw std::out_of_range("the module has no sheet-metal component row");
            components[kFirstSheetComponentRow] = component;
        } else {
            components.append(component);
        }
    }
}
