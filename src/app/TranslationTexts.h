#pragma once

#include "platform/grid/GridQueryCore.h"

#include <QList>
#include <QString>
#include <utility>

class CDBCmdBase;

// What the language editor shows: for every English text number its group (column 1), number
// (2), English text (3), Finnish text (4) and, for a third language other than those two, that
// language's text (5), each text of the number's row in its table or empty. Each text column is
// written back to its own table, a missing row added with the English row's group and number.
struct TranslationTexts
{
    static constexpr int kGroupColumn = 1;
    static constexpr int kNumberColumn = 2;
    static constexpr int kFirstTextColumn = 3;

    QString statement;
    int textColumns = 2;
    QList<std::pair<int, GridWriteBack>> writeBacks;

    // The third language must name a table (HasLanguageTable): its name goes into the statement.
    static TranslationTexts For(const CDBCmdBase& session, const QString& thirdLanguage);
};
