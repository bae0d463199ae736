// The section kind questions and the price detail cells that every section and the offer share.
#include "sections/base/SectionUnit.h"

#include "app/CLanguage.h"
#include "platform/grid/GridCore.h"
#include "platform/values/LocaleNumbers.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"

namespace {

int KindCode(const CBaseSect* section)
{
    return section ? section->GetTypeCode() : 0;
}

} // namespace

bool SectionUnit::IsCoilSection(const CBaseSect* section, int withElectric)
{
    return section && IsCoilTypeCode(section->GetTypeCode(), withElectric == 1);
}

bool SectionUnit::IsHeatingSection(const CBaseSect* section)
{
    const int code = KindCode(section);
    return IsHeatingCoilTypeCode(code) || code == SectionType::RunAroundCoil;
}

bool SectionUnit::IsTreatmentSection(const CBaseSect* section)
{
    return section && IsTreatmentTypeCode(section->GetTypeCode());
}

bool SectionUnit::IsHumidifierSection(const CBaseSect* section)
{
    return section && IsHumidifierTypeCode(section->GetTypeCode());
}

bool SectionUnit::IsFilterSection(const CBaseSect* section)
{
    return section && IsFilterTypeCode(section->GetTypeCode());
}

// Mixing chambers of type 6 count as plenums unless their accessory 250 puts them in front (661).
bool SectionUnit::IsPlenumKind(const CBaseSect* section)
{
    switch (KindCode(section)) {
    case 1: case 7: case 8: case 22: case 23: case 24:
        return true;
    case 6:
        return section->GetAccessoryValue(250) != 661;
    default:
        return false;
    }
}

void SectionUnit::FormatGridCell(GridCore& grid, const QString& label, const QString& value, bool bold,
                            int row, int layout)
{
    const int valueColumn = layout == 2 ? 18 : 13;
    // whole: a label cut at a fixed length printed sizes as "184x1010 m"; the dump fits its texts
    grid.SetValueRange(GridRange(row, 3), label);
    grid.SetValueRange(GridRange(row, valueColumn), value);
    if (!bold)
        return;
    GridStyle style;
    style.font.bold = true;
    style.font.size = 8.0;
    grid.SetStyleRange(GridRange(row, 3), style);
    grid.SetStyleRange(GridRange(row, valueColumn), style);
}

void SectionUnit::FormatGridLabelCell(GridCore& grid, int labelText, const QString& value, bool bold,
                                 int row, int layout)
{
    QString label;
    g_PrintLanguage.GetText(labelText, label);
    FormatGridCell(grid, label, value, bold, row, layout);
}

void SectionUnit::FormatGridValueCell(GridCore& grid, int labelText, double value, bool bold, int row,
                                 int layout)
{
    FormatGridLabelCell(grid, labelText, ShortNumberText(value, 2), bold, row, layout);
}
