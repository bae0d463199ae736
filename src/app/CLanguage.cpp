#include "app/CLanguage.h"

CLanguage g_Language;
CLanguage g_PrintLanguage;

QString CLanguage::GetText(int, QString& text) const
{
    text = QStringLiteral(" ");
    return text;
}
