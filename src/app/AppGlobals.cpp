/*
 * Defines the program-wide values with the state they have until start-up fills them: scale
 * switches off, zoom 100 and ratio 1, fan reselection on, PDF and RTF output marked as
 * unavailable.
 */
#include "app/AppGlobals.h"

QString g_DrawingsPath;
QString g_LanguageName;
QString g_UserName;
QString g_UserEMail;

bool g_bPrintScaledPrn = false;
bool g_bDrawPrintScaled = false;
bool g_bDrawScaled = false;
qint32 g_nZoomFactor = 100;
double g_dRatioYX = 1.0;
bool g_bDrawXScaledPrn = false;
bool g_bAggiornaVentilatori = true;

bool g_bPdfAvailable = false;
bool g_bRtfAvailable = false;

const std::array<QString, 7> g_MaterialCodes{QStringLiteral("ZN"), QStringLiteral("AL"), QStringLiteral("IX"),
                                             QStringLiteral("PL"), QStringLiteral("PR"), QStringLiteral("IX316"),
                                             QStringLiteral("DR")};
