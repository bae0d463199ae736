/*
 * The table of section kinds is checked against the factory, the language tables, the sample
 * catalogue and the files on disk. The first test walks the table and compares each row with what
 * Find and Create return for its code, then tries codes that must give nothing. The second needs
 * the sample languages and catalogue set up first, because the kind names come from InterfaceText
 * and the symbols are queried through the application's own database session.
 */
#include "sections/base/SectionKinds.h"

#include "app/AppDatabases.h"
#include "app/CLanguage.h"
#include "app/InterfaceText.h"
#include "platform/db/CRowset.h"
#include "sections/base/CBaseSect.h"
#include "support/SampleCatalogue.h"
#include "support/SampleLanguages.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QHash>
#include <QSet>


namespace {

// The symbol base name of every type code in the sample catalogue.
QHash<int, QString> SampleSymbols()
{
    QHash<int, QString> symbols;
    CRowset rows;
    // A failed query leaves the hash empty, which the caller asserts against before using it.
    if (appSessions().m_dbMacchine.query(QStringLiteral("SELECT IDSEZIONE, FILEGEN FROM SEZIONI ORDER BY IDSEZIONE"),
                                         {}, rows)) {
        for (bool row = rows.moveFirst(); row; row = rows.moveNext())
            symbols.insert(rows.toLong(1), rows.text(2).trimmed());
    }
    return symbols;
}

// Opens the named language in a table of its own, independent of the interface language. A
// language that does not open counts as having no text, since && stops before GetText.
bool HasText(const QString& language, int textNumber)
{
    CLanguage table;
    QString text;
    return table.Open(language) && !table.GetText(textNumber, text).trimmed().isEmpty();
}

QString KindName(const SectionKind& kind)
{
    return QStringLiteral("%1 (type %2)").arg(InterfaceText(kind.nameText)).arg(int(kind.typeCode));
}

} // namespace

// Every kind is one row: codes, palette buttons and the factory agree.
TEST(SectionKinds, OneRowPerKindAndTheFactoryMakesIt)
{
    QSet<int> codes;
    QSet<int> buttons;
    for (const SectionKind& kind : SectionKinds::All()) {
        SCOPED_TRACE(int(kind.typeCode));
        EXPECT_FALSE(codes.contains(kind.typeCode)) << "a second row for the type code";
        codes.insert(kind.typeCode);
        // Zero stands for no palette button and may occur in several rows, so it is left out of
        // the duplicate check.
        if (kind.paletteButton != 0) {
            EXPECT_FALSE(buttons.contains(kind.paletteButton)) << "two kinds on one palette button";
            buttons.insert(kind.paletteButton);
        }
        // Compared by address: Find has to return the table's own row, not an equal copy.
        EXPECT_EQ(SectionKinds::Find(kind.typeCode), &kind);
        const std::unique_ptr<CBaseSect> section = SectionKinds::Create(kind.typeCode);
        // ASSERT, because the lines below dereference the section.
        ASSERT_NE(section, nullptr);
        // the water coils take their kind as the offer's factory places them
        const bool waterCoil = kind.typeCode == SectionType::CoolingWaterCoil
                               || kind.typeCode == SectionType::HeatingWaterCoil;
        // A water coil fresh from the factory still reports type 0, so its name, layout and symbol
        // are not compared with the row here.
        EXPECT_EQ(section->GetTypeCode(), waterCoil ? 0 : int(kind.typeCode));
        if (!waterCoil) {
            EXPECT_EQ(section->m_nNameText, kind.nameText);
            EXPECT_EQ(section->m_strLayoutFile, QString::fromLatin1(kind.layoutFile));
            EXPECT_EQ(section->m_symbol.widthPct, kind.symbolWidth);
        }
        // The pointer is tested before it is dereferenced, so a null entry fails the check instead
        // of crashing the test.
        EXPECT_TRUE(kind.viewClass && *kind.viewClass) << "every kind names its form view";
    }
    // the damper parts and codes outside the list make no section
    for (int code : std::initializer_list<int>{0, SectionType::DamperPart, SectionType::SecondDamperPart,
                                               SectionType::RecoveryDamperPart, 31, 33, -1}) {
        EXPECT_EQ(SectionKinds::Find(code), nullptr) << code;
        EXPECT_EQ(SectionKinds::Create(code), nullptr) << code;
    }
}

// The checklist of what every kind ships: its data-sheet layout, its name in the three sample
// languages and its symbol.
TEST(SectionKinds, EveryKindShipsItsLayoutNameAndSymbol)
{
    // Languages and catalogue are locals of the test, so they last through the loop that looks up
    // names and symbols.
    SampleLanguages languages{QStringLiteral("English"), QStringLiteral("English")};
    ASSERT_TRUE(languages.ready()) << qPrintable(languages.problem());
    SampleCatalogue catalogue;
    ASSERT_TRUE(catalogue.ready());
    const QHash<int, QString> symbols = SampleSymbols();
    // Stops here if the catalogue gave nothing; otherwise every kind would be reported as lacking
    // a symbol.
    ASSERT_FALSE(symbols.isEmpty());

    for (const SectionKind& kind : SectionKinds::All()) {
        SCOPED_TRACE(qPrintable(KindName(kind)));
        const QString layout = DataPath(QStringLiteral("/rpt/")) + QString::fromLatin1(kind.layoutFile);
        EXPECT_TRUE(QFileInfo::exists(layout)) << qPrintable(layout);
        for (const char* language : {"English", "Italiano", "Finnish"})
            EXPECT_TRUE(HasText(QString::fromLatin1(language), kind.nameText)) << language << " " << kind.nameText;
        // A code missing from the hash gives an empty string, caught by the next check; the path
        // after it would then be just "/DWG/.svg".
        const QString symbol = symbols.value(kind.typeCode);
        EXPECT_FALSE(symbol.isEmpty()) << "no symbol in the catalogue";
        EXPECT_TRUE(QFileInfo::exists(DataPath(QStringLiteral("/DWG/")) + symbol + QStringLiteral(".svg")))
            << qPrintable(symbol);
    }
}
