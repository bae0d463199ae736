/*
 * Holds the choice lists of two forms as fixed tables and pairs each list's control id with the
 * unit row's current code. The control id joins the three functions: UnitRowChoices looks up each
 * id from UnitRowCodes in both tables and gathers the codes offered there. A new list therefore
 * needs its id in UnitRowCodes as well, or its code goes unchecked there.
 */
#include "offer/UnitCodeLists.h"

#include "offer/UnitRow.h"

const QList<UnitCodeList>& SizeSelectionCodeLists()
{
    // Built once, on the first call, so the returned reference stays valid for later callers.
    // Items with text number 0 carry their caption as literal text.
    static const QList<UnitCodeList> lists{
        {1020, 1021, 26080, false, {{26140, "", 1}, {26160, "", 3}, {26162, "", 7}}},
        {1018, 1019, 26090, false, {{26140, "", 1}, {26160, "", 3}, {26162, "", 7}}},
        {1043, 1045, 27580, false, {{27590, "", 0}, {27600, "", 1}}},
        {1210, 1209, 26370, false, {{26350, "", 1}, {26360, "", 2}, {26365, "", 3}}},
        {1220, 1219, 90520, false, {{26330, "", 0}, {26340, "", 1}, {26345, "", 2}}},
        {1211, 1214, 26410, false, {{26380, "", 1}, {26390, "", 0}}},
        {1212, 1213, 26420, false, {{26380, "", 1}, {26390, "", 0}}},
        {1014, 1012, 26030, true, {{0, "40 mm", 1}, {0, "50 mm", 2}}},
        {1015, 1013, 26060, true, {{0, "23 mm", 1}, {0, "43 mm", 2}}},
        {1016, 1017, 26040, true, {{26130, "", 2}}},
        {1022, 1023, 26050, true, {{26100, "", 0}, {26290, "", 6}, {26107, "", 2}}},
        {1024, 1025, 26220, true, {{26260, "", 0}, {26300, "", 1}, {26310, "", 2}}},
        {1038, 1039, 26085, true, {{26140, "", 1}, {26150, "", 2}, {26160, "", 3}}},
        {kDrainPanMaterialList, 1216, 26460, true, {{20030, "", 2}}},
        {1217, 1218, 165840, true,
         {{11635, "", 1}, {11645, "", 2}, {11647, "", 3}, {11648, "", 4}, {11649, "", 5}}},
    };
    return lists;
}

const QList<UnitCodeList>& StartSheetCodeLists()
{
    // The codes may differ from the other form's under the same id: 1020 offers 1, 3 and 7 there
    // and 1, 5, 2 and 3 here, so UnitRowChoices accepts 1, 2, 3, 5 and 7.
    static const QList<UnitCodeList> lists{
        {1014, 0, 0, true, {{0, "55 mm", 1}, {0, "70 mm", 2}}},
        {1015, 1013, 26060, true, {{0, "25 mm", 1}, {0, "45 mm", 2}}},
        {1016, 1017, 26040, true, {{26120, "", 1}, {26130, "", 2}}},
        {1020, 1021, 26080, true, {{26140, "", 1}, {26167, "", 5}, {26150, "", 2}, {26160, "", 3}}},
        {1018, 1019, 26090, true, {{26140, "", 1}, {26167, "", 5}, {26165, "", 4}, {26150, "", 2}, {26160, "", 3}}},
    };
    return lists;
}

QList<std::pair<int, int>> UnitRowCodes(const UnitRow& unit)
{
    // The codes are copies; a later change to the row does not reach a list already returned.
    return {
        {1014, unit.m_nProfileSeries},    {1015, unit.m_nPanelThicknessCode}, {1016, unit.m_nInsulation},
        {1020, unit.m_nInnerMaterial},    {1018, unit.m_nOuterMaterial},      {1022, unit.m_nConstruction},
        {1024, unit.m_nTechCompartment},  {1038, unit.m_nScrews},             {1220, unit.m_nExecution},
        {1210, unit.m_nBaseType},         {1211, unit.m_nInspectionSide},     {1212, unit.m_nConnectionSide},
        {kDrainPanMaterialList, unit.m_nDrainPanMaterial}, {1217, unit.m_nDamperMaterial},     {1043, unit.m_nMonoblock},
    };
}
