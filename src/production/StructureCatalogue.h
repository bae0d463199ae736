#pragma once

#include "production/ComponentTimeRow.h"

#include <QList>
#include <QString>

class CasingModel;
struct infoCompStrut;
struct infoEl;

// The structure catalogue of the casing: the structure component templates of "COMPONENTI
// STRUTTURA", the component work times of "TEMPI COMPONENTI" (kept in the casing model, read once
// per code and production data build) and the modules' sheet-weight rows and their structure
// component rows.
class StructureCatalogue
{
public:
    explicit StructureCatalogue(CasingModel& casing) : m_casing(casing) {}

    // The structure component templates, slots 0 to 13, from the "COMPONENTI STRUTTURA" rows
    // of IDTIPOOMEGA -1 by their TIPOCOMP (the first row of a slot by key); a slot without a row
    // has an empty template. A failed query leaves the templates as they were.
    void LoadTemplates();
    // The work time, minutes, of `quantity` components of the code at a size: the time curve of
    // each "TEMPI COMPONENTI" row of the code, in key order, times the quantity, summed. Each
    // row's time is added to its work cycle's entry of the times too (cycles 1 to 20; with
    // `clear` the times start from 0). 0 for a code without rows. The rows of a code are read
    // once per production data build.
    double AddComponentTime(double size, CycleTimes* times, double quantity, const QString& code, bool clear);
    // Adds a sheet-weight row to a module's rows: to the kilograms of the row of equal material
    // and thickness, else as a row of its own.
    static void AddModuleSheetWeight(const infoEl& row, QList<infoEl>& rows);
    // One structure component row per sheet-weight row, in "KG": the first into component row
    // 14, the others after the last row. std::out_of_range when there is no row 14.
    static void AddSheetWeightComponents(QList<infoCompStrut>& components, const QList<infoEl>& rows);

private:
    CasingModel& m_casing;
};
