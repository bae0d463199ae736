#pragma once

#include <QString>
#include <array>

// Values that start-up fills from the settings and the rest of the program reads.
extern QString g_DrawingsPath;   // Path\DisegniPath: folder of the section drawings
extern QString g_LanguageName;   // Options\Language: the interface language
extern QString g_UserName;       // Options\UserName
extern QString g_UserEMail;      // Options\UserEMail

// printing and drawing scale switches
extern bool g_bPrintScaledPrn;
extern bool g_bDrawPrintScaled;
extern bool g_bDrawScaled;
// drawing print settings of the loaded unit, set by every new offer and unit load
extern qint32 g_nZoomFactor;
extern double g_dRatioYX;
extern bool g_bDrawXScaledPrn;

// While set, the fan views select their fans again when the unit is recomputed; cleared around
// work that recomputes the unit many times over.
extern bool g_bAggiornaVentilatori;

// whether PDF and RTF documents can be written; the print dialogs offer only what is
extern bool g_bPdfAvailable;
extern bool g_bRtfAvailable;

// sheet-metal material codes, index 0 to 6
extern const std::array<QString, 7> g_MaterialCodes;
