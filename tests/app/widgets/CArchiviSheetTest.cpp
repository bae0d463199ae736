/*
 * Drives the archive sheet and its language page against a real language database, once for each
 * of two engines. The fixture prepares the database and the profile, opens a session for direct
 * queries and loads the two CLanguage objects that each sheet is given. The tests then choose
 * languages, edit cells or work the modal text editor, and compare what the grid shows with what
 * the tables hold. Edits change the tables, so each test builds its databases anew.
 */
#include "app/CLanguage.h"
#include "app/widgets/CArLinguaggi.h"
#include "app/widgets/CArchiviSheet.h"
#include "app/widgets/CDlgEditDesc.h"
#include "controls/CEditH.h"
#include "controls/CDAOCombo.h"
#include "platform/db/DatabaseSchema.h"
#include "platform/grid/GridQueryCore.h"
#include "platform/grid/widgets/GridQueryWnd.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "support/TestDatabases.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using platform::MessageCapture;

namespace {

// The language editor over the sample language database, found through a profile of its own.
class CArchiviSheetTest : public testing::TestWithParam<DbEngine>
{
protected:
    // The order matters: the schema is prepared before anything opens the database, and the
    // profile is written before the CLanguage objects open, since they are given only a language
    // name and no connection.
    void SetUp() override
    {
        databases = std::make_unique<TestDatabases>(GetParam());
        ZEF_REQUIRE_DATABASES(*databases);
        ASSERT_TRUE(DatabaseSchema::prepare(QStringLiteral("language"), databases->settings()));
        platform::useProfileFile(profileFolder.filePath(QStringLiteral("ZEF.ini")));
        databases->writeProfile(platform::profile());
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
        ASSERT_TRUE(OpenDatabase(QStringLiteral("language"), source, databases->settings()));
        ASSERT_TRUE(session.Open(source));
        ASSERT_TRUE(language.Open(QStringLiteral("English")));
        ASSERT_TRUE(printLanguage.Open(QStringLiteral("Italiano")));
    }

    // the text of a number in a language's table
    QString stored(const char* table, int number, const char* column = "DESCR")
    {
        // Asks the table itself and not the grid, so a test sees what was really written. Names of
        // tables and columns cannot be bound as parameters and go into the statement; the number
        // is bound. A missing row gives its own marker, which differs from an empty text.
        CRowset rows;
        EXPECT_TRUE(session.query(QStringLiteral("SELECT %1 FROM \"%2\" WHERE IDDESCR = ? ORDER BY IDDESCR")
                                      .arg(QLatin1String(column), QLatin1String(table)),
                                  {number}, rows));
        return rows.hasRow() ? rows.text(1) : QStringLiteral("<no row>");
    }

    // the grid row that shows a text number
    static int rowOf(GridQueryCore& grid, int number)
    {
        // Rows count from 1, as row 0 holds the headers, and column 2 holds the text number. The
        // result 0 therefore means that the number is not shown, which the tests rule out before
        // they use the row.
        for (int row = 1; row <= grid.GetRowCount(); ++row) {
            if (grid.GetFieldValue(row, 2).toInt() == number)
                return row;
        }
        return 0;
    }

    // Presses the page's edit button and lets answer work the text editor it opens.
    static void runEditor(CArLinguaggi& page, const std::function<void(CDlgEditDesc&)>& answer)
    {
        bool opened = false;
        // The click below returns only when the modal editor has closed, so the answer is queued
        // first and runs in the editor's own event loop. An answer has to close the editor, or the
        // click would never return.
        QTimer::singleShot(0, &page, [&page, &answer, &opened] {
            auto* editor = page.findChild<CDlgEditDesc*>();
            if (!editor)
                return;
            opened = editor->isModal() && editor->isVisible();
            answer(*editor);
        });
        page.EditButton().click();
        EXPECT_TRUE(opened) << "the editor runs modal";
    }

    static void choose(CArLinguaggi& page, const QString& language)
    {
        // A language that is not in the list gives index -1, which is an empty selection.
        page.LanguageList().setCurrentIndex(page.LanguageList().findText(language));
    }

    // Members are destroyed in reverse order, so the source, the session and the languages go
    // before the databases they were opened on.
    std::unique_ptr<TestDatabases> databases;
    QTemporaryDir profileFolder;
    CDataSource source;
    CDBLanguage session;
    CLanguage language;
    CLanguage printLanguage;
};

INSTANTIATE_TEST_SUITE_P(Engines, CArchiviSheetTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             // Names the tests after the engine instead of a running index.
                             return TestDatabases::engineName(info.param).toStdString();
                         });

TEST_P(CArchiviSheetTest, ShowsEnglishFinnishAndAThirdLanguage)
{
    CArchiviSheet sheet(QStringLiteral("English"), language, printLanguage);
    ASSERT_TRUE(sheet.OnInitDialog());
    EXPECT_EQ(sheet.windowTitle(), u"Archives");
    CArLinguaggi& page = sheet.Page();
    GridQueryCore& grid = page.Grid().QueryGrid();
    CRowset count;
    ASSERT_TRUE(session.query(QStringLiteral("SELECT COUNT(*) FROM \"English\""), {}, count));

    // English and Finnish only, every English number in group order
    EXPECT_EQ(page.TextColumnCount(), 2);
    EXPECT_EQ(page.LanguageList().GetCurText(), u"English");
    ASSERT_EQ(grid.GetColCount(), 4);
    // One row for each English text: a number that another language lacks still has its row.
    EXPECT_EQ(grid.GetRowCount(), count.toLong(1));
    const QStringList headers{QStringLiteral("Group"), QStringLiteral("Text number"), QStringLiteral("English"),
                              QStringLiteral("Finnish")};
    for (int col = 1; col <= 4; ++col)
        EXPECT_EQ(grid.GetValueRowCol(0, col), headers[col - 1]);
    // Compared as numbers, since as text "10" would come before "9".
    EXPECT_LE(grid.GetFieldValue(1, 1).toInt(), grid.GetFieldValue(grid.GetRowCount(), 1).toInt());
    const int water = rowOf(grid, 10230);
    ASSERT_GT(water, 0);
    EXPECT_EQ(grid.GetValueRowCol(water, 3), u"Hot-water coil");

    // A language other than the two fixed ones adds a fifth grid column, after group, number,
    // English and Finnish.
    choose(page, QStringLiteral("Italiano"));
    EXPECT_EQ(page.TextColumnCount(), 3);
    ASSERT_EQ(grid.GetColCount(), 5);
    EXPECT_EQ(grid.GetValueRowCol(0, 5), u"Italiano");
    EXPECT_EQ(grid.GetValueRowCol(rowOf(grid, 10230), 5), u"Batteria ad acqua calda");

    // Finnish already has its column, so choosing it takes the third text away instead of showing
    // the same language twice.
    choose(page, QStringLiteral("Finnish"));
    EXPECT_EQ(page.TextColumnCount(), 2);
    EXPECT_EQ(grid.GetColCount(), 4);
}

TEST_P(CArchiviSheetTest, TheTextColumnsShareTheShownGridsWidth)
{
    CArchiviSheet sheet(QStringLiteral("English"), language, printLanguage);
    ASSERT_TRUE(sheet.OnInitDialog());
    // The widths depend on the viewport, which has its real size only once the window is shown.
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    CArLinguaggi& page = sheet.Page();
    GridQueryWnd& grid = page.Grid();
    for (const char* third : {"English", "Italiano"}) {
        choose(page, QString::fromLatin1(third));
        QApplication::processEvents();
        // The view counts columns from 0 and GridQueryCore from 1, so this is the column that the
        // other tests call 3.
        const int first = 2;  // the first text column, 0-based
        int right = 0;
        for (int col = first; col < first + page.TextColumnCount(); ++col) {
            EXPECT_GT(grid.columnWidth(col), 150) << third << " column " << col;
            // After the loop this is the right edge of the last text column.
            right = grid.columnViewportPosition(col) + grid.columnWidth(col);
        }
        EXPECT_LE(right, grid.viewport()->width()) << third << ": the last text is not behind a scroll bar";
        for (int col : {0, 1}) {
            const QString header = grid.model()->headerData(col, Qt::Horizontal).toString();
            EXPECT_GE(grid.columnWidth(col), grid.horizontalHeader()->fontMetrics().horizontalAdvance(header)) << qPrintable(header);
        }
        // Together with the upper bound above, this makes the columns fill the viewport. Whole
        // pixels shared among three columns can leave up to 2 over: 500 gives three times 166 and
        // a rest of 2.
        EXPECT_GE(right, grid.viewport()->width() - 2) << third;
    }
}

TEST_P(CArchiviSheetTest, AnEditedTextPersistsAndAMissingTextIsAdded)
{
    ASSERT_TRUE(session.ExecuteSQL(QStringLiteral("DELETE FROM \"Italiano\" WHERE IDDESCR = ?"), {10230}));
    // SetUp() loaded this language while the row was still there, so it has to read the table
    // again to lack the text.
    ASSERT_TRUE(printLanguage.Reload());
    CArchiviSheet sheet(QStringLiteral("Italiano"), language, printLanguage);
    ASSERT_TRUE(sheet.OnInitDialog());
    GridQueryCore& grid = sheet.Page().Grid().QueryGrid();
    const int water = rowOf(grid, 10230);
    ASSERT_GT(water, 0);
    // the number the language lacks shows an empty text
    EXPECT_EQ(grid.GetValueRowCol(water, 5), QString());

    // Catches any message the edits would raise, so that a failure shows its text here.
    MessageCapture capture;
    EXPECT_TRUE(grid.setData(grid.CellIndex(water, 5), QStringLiteral("Batteria di riscaldamento"), Qt::EditRole));
    EXPECT_TRUE(grid.setData(grid.CellIndex(water, 3), QStringLiteral("Heating coil"), Qt::EditRole));
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_EQ(stored("Italiano", 10230), u"Batteria di riscaldamento");
    // The edit had to insert the row deleted above, and the new row needs its group too: 1, as in
    // the English table.
    EXPECT_EQ(stored("Italiano", 10230, "IDGRUPPO"), u"1");
    EXPECT_EQ(stored("English", 10230), u"Heating coil");
    // The Finnish text of the same row was not edited and must stay as it was.
    EXPECT_EQ(stored("Finnish", 10230), u"Lämmitysvesipatteri");

    // group and number stay as they are
    EXPECT_FALSE(grid.setData(grid.CellIndex(water, 1), QStringLiteral("7"), Qt::EditRole));
    EXPECT_FALSE(grid.setData(grid.CellIndex(water, 2), QStringLiteral("7"), Qt::EditRole));
    EXPECT_EQ(stored("English", 10230, "IDGRUPPO"), u"1");

    // closing the sheet brings the program's texts up to date
    sheet.reject();
    // Both objects loaded their texts before the edits. Leaving by reject() discards nothing,
    // because each cell was written when it was set, so here too they must give the new texts.
    QString out;
    EXPECT_EQ(language.GetText(10230, out), u"Heating coil");
    EXPECT_EQ(printLanguage.GetText(10230, out), u"Batteria di riscaldamento");
}

TEST_P(CArchiviSheetTest, TheEditButtonEditsTheCurrentTextInTheTextEditor)
{
    CArchiviSheet sheet(QStringLiteral("Italiano"), language, printLanguage);
    ASSERT_TRUE(sheet.OnInitDialog());
    CArLinguaggi& page = sheet.Page();
    GridQueryCore& grid = page.Grid().QueryGrid();
    const int water = rowOf(grid, 10230);
    ASSERT_GT(water, 0);
    EXPECT_EQ(page.EditButton().text(), u"&Edit");
    EXPECT_FALSE(page.EditButton().isEnabled()) << "no cell is current";
    grid.SetCurrentCell(water, 2);
    EXPECT_FALSE(page.EditButton().isEnabled()) << "the text number is no text";
    // Column 5 exists because the sheet was opened on Italiano, the third language.
    grid.SetCurrentCell(water, 5);
    ASSERT_TRUE(page.EditButton().isEnabled());

    // Cancel: the text stays
    QString shown;
    runEditor(page, [&shown](CDlgEditDesc& editor) {
        shown = editor.Edit().text();
        editor.Edit().setText(QStringLiteral("thrown away"));
        editor.CancelButton().click();
    });
    EXPECT_EQ(shown, u"Batteria ad acqua calda");
    EXPECT_EQ(grid.GetValueRowCol(water, 5), u"Batteria ad acqua calda");
    // Only an edit that was accepted counts; opening the editor and changing its text does not.
    EXPECT_FALSE(page.TextsEdited());

    // OK: the text is the user's edit, written at once
    MessageCapture capture;
    runEditor(page, [](CDlgEditDesc& editor) {
        // Puts the cursor behind the text with nothing selected, so the typed words are added.
        // Typing over a selection would replace it.
        editor.Edit().end(false);
        // Key events take the path of a user's typing, unlike setText() in the other two answers.
        QTest::keyClicks(&editor.Edit(), QStringLiteral(" (modificata)"));
        editor.OkButton().click();
    });
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_EQ(grid.GetValueRowCol(water, 5), u"Batteria ad acqua calda (modificata)");
    EXPECT_EQ(stored("Italiano", 10230), u"Batteria ad acqua calda (modificata)");
    EXPECT_TRUE(page.TextsEdited());

    // the English text of the same row
    grid.SetCurrentCell(water, 3);
    runEditor(page, [](CDlgEditDesc& editor) {
        editor.Edit().setText(QStringLiteral("Hot-water heating coil"));
        editor.OkButton().click();
    });
    EXPECT_EQ(stored("English", 10230), u"Hot-water heating coil");
}

TEST_P(CArchiviSheetTest, ALanguageWithoutATableIsRefused)
{
    // The name is bound, so it is stored with its quote as it stands. Placed between the quotes of
    // a table name, that quote would end the name early and the rest would be read as SQL.
    ASSERT_TRUE(session.ExecuteSQL(QStringLiteral("INSERT INTO LINGUAGGI (IDLANG, DESCR) VALUES (?, ?)"),
                                   {4, QStringLiteral("Deutsch\" ON 1 = 1 --")}));
    // Made after the insert, so that the list of languages offers the new entry.
    CArchiviSheet sheet(QStringLiteral("Italiano"), language, printLanguage);
    ASSERT_TRUE(sheet.OnInitDialog());
    CArLinguaggi& page = sheet.Page();
    {
        // The block ends this capture before the next one starts, so each counts its own message.
        MessageCapture capture;
        choose(page, QStringLiteral("Deutsch\" ON 1 = 1 --"));
        EXPECT_EQ(capture.messages().size(), 1);
    }
    // the grid keeps what it showed
    EXPECT_EQ(page.LanguageName(), u"Italiano");
    EXPECT_EQ(page.Grid().QueryGrid().GetValueRowCol(0, 5), u"Italiano");

    // an empty selection changes nothing
    page.LanguageList().setCurrentIndex(-1);
    EXPECT_EQ(page.LanguageName(), u"Italiano");

    // nor does the sheet open on such a language
    MessageCapture capture;
    CArchiviSheet other(QStringLiteral("Deutsch"), language, printLanguage);
    // A sheet that opened would wait here for its user; the refusal makes exec() return at once,
    // with one message.
    EXPECT_EQ(other.exec(), QDialog::Rejected);
    EXPECT_EQ(capture.messages().size(), 1);
}

} // namespace
