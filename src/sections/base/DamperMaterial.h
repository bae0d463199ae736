#pragma once

#include <QString>

// The unit's damper material (UnitRow::m_nDamperMaterial 1 to 5: galvanised steel, aluminium,
// stainless steel AISI 304, AISI 316, painted galvanised steel) as the data sheets and the Word
// paragraphs name it in the print language; nothing for another value.
QString DamperMaterialText(int material);
