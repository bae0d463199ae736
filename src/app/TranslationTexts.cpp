/*
 * Builds the language editor's query together with the plan for writing its cells back. The
 * English table leads and the others are left-joined on the text number, so a number they lack
 * still gives a row. Write-backs go by column position, so the order of the selected columns must
 * agree with the column constants.
 */
#include "app/TranslationTexts.h"

#include "platform/db/CDBCmdBase.h"

TranslationTexts TranslationTexts::For(const CDBCmdBase& session, const QString& thirdLanguage)
{
    const QString englishName = QStringLiteral("English");
    const QString finnishName = QStringLiteral("Finnish");
    // English and Finnish are already in the statement; joining either again would name the same
    // table twice.
    const bool third = thirdLanguage != englishName && thirdLanguage != finnishName;
    const QString english = session.quoteIdentifier(englishName);
    const QString finnish = session.quoteIdentifier(finnishName);
    const QString other = session.quoteIdentifier(thirdLanguage);
    QString columns = QStringLiteral("%1.IDGRUPPO AS %2, %1.IDDESCR AS %3, %1.DESCR AS %1, %4.DESCR AS %4")
                          .arg(english, session.quoteIdentifier(QStringLiteral("IDGRUPPO")),
                               session.quoteIdentifier(QStringLiteral("IDDESCR")), finnish);
    QString tables = QStringLiteral("%1 LEFT JOIN %2 ON %1.IDDESCR = %2.IDDESCR").arg(english, finnish);
    if (third) {
        columns += QStringLiteral(", %1.DESCR AS %1").arg(other);
        tables += QStringLiteral(" LEFT JOIN %2 ON %1.IDDESCR = %2.IDDESCR").arg(english, other);
    }
    TranslationTexts texts;
    texts.statement = QStringLiteral("SELECT %1 FROM %2 ORDER BY %3.IDGRUPPO, %3.IDDESCR").arg(columns, tables, english);
    texts.textColumns = third ? 3 : 2;
    // The third language stands last, so a count of 2 leaves it out. Columns 3, 4 and 5 write to
    // these tables in turn.
    const QStringList textTables{english, finnish, other};
    for (int i = 0; i < texts.textColumns; ++i) {
        texts.writeBacks.append({kFirstTextColumn + i,
                                 {textTables[i], QStringLiteral("DESCR"), {{QStringLiteral("IDDESCR"), kNumberColumn}},
                                  {{QStringLiteral("IDGRUPPO"), kGroupColumn}}}});
    }
    return texts;
}
