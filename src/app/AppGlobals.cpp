#include "app/AppGlobals.h"

QString g_DrawingsPath;
QString g_LanguageName;
QString g_UserName;
QString g_UserEMail;

bool g_bPrintScaledPrn = false;
bool g_bDrawPrintScaled = false;
bool g_bDrawScaled = false;

bool g_bPdfAvailable = false;
bool g_bRtfAvailable = false;

const std::array<QString, 7> g_MaterialCodes{QStringLiteral("ZN"), QStringLiteral("AL"), QStringLiteral("IX"),
                                             QStringLiteral("PL"), QStringLiteral("PR"), QStringLiteral("IX316"),
                                             QStringLiteral("DR")};
