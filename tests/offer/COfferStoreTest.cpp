/*
 * Checks how COffer deletes units and whole offers and stores commercial terms, then checks the
 * unit table list, view updates and the choice of what File Print prints. The database tests run
 * on SQLite and PostgreSQL and share one course: insert rows, load an offer with one of its units,
 * act on the loaded object, then compare both the rows left in the database and the lists held in
 * memory. Failures are forced by dropping a table or by a trigger, and afterwards the stored rows
 * must be as they were. The last tests need no database rows and replace views and print commands
 * by classes that record their calls.
 */
#include "offer/COffer.h"
#include "offer/LastPreviewPrint.h"
#include "offer/OfferTablesFixture.h"
#include "offer/UnitTables.h"

#include "app/CPicture.h"
#include "app/CVentHint.h"
#include "offer/CZEFDoc.h"
#include "platform/db/SchemaDescription.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using platform::MessageCapture;

namespace {

// Adds row counting and table filling to the common offer fixture. The helpers take the session as
// an argument because some tests work on the templates database instead of the offers.
class OfferStoreTest : public OfferTablesTest
{
protected:
    // places of the offer's units by key, as stored
    QMap<qint32, int> Places(CDBCmdBase& session, qint32 offer)
    {
        // The map is sorted by unit key, so tests can compare it whole: a missing unit, a surplus
        // one and a wrong place all make it differ.
        QMap<qint32, int> places;
        CRowset rows;
        // EXPECT and not ASSERT, as ASSERT can only be used in functions that return void. If the
        // query fails, the test goes on and the comparison of the places fails as well.
        EXPECT_TRUE(session.query(QStringLiteral("SELECT IDOFFERRIGHE, POSMACCHINA FROM OFFERTE_RIGHE WHERE IDOffer = ? "
                                                 "ORDER BY IDOFFERRIGHE"),
                                  {offer}, rows));
        // Columns are counted from 1. An offer without units makes moveFirst return false, which
        // leaves the map empty.
        for (bool more = rows.moveFirst(); more; more = rows.moveNext())
            places.insert(rows.toLong(1), rows.toLong(2));
        return places;
    }

    int OfferRows(CDBCmdBase& session, qint32 offer)
    {
        return Count(session, QStringLiteral("SELECT COUNT(*) FROM OFFERTE WHERE IDOFFER = ?"), {offer});
    }

    // every table that holds rows of a unit: those the save writes and those it keeps
    static QList<UnitTable> AllUnitTables() { return UnitTables() + UnitKeptTables(); }

    // one row of the unit in every table (the unit row itself is there already)
    void FillUnitTables(CDBCmdBase& session, qint32 unit)
    {
        for (const UnitTable& table : AllUnitTables()) {
            // The row holds just the unit key, which is enough to be counted. OFFERTE_RIGHE is
            // left out because a second unit row would break the one row per table that
            // EveryTable(1) expects.
            if (table.name != QLatin1String("OFFERTE_RIGHE"))
                InsertRow(session, table.sqlName(), {{table.unitColumn, unit}});
        }
    }

    // rows of the unit per table, leaving out one table when asked
    QMap<QString, int> UnitRows(CDBCmdBase& session, qint32 unit, const QString& without = QString())
    {
        QMap<QString, int> counts;
        for (const UnitTable& table : AllUnitTables()) {
            // A table that the test has dropped must be left out here, since counting its rows
            // would itself be a database error.
            if (table.name != without)
                counts.insert(table.name, Count(session, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                                                             .arg(table.sqlName(), table.unitColumn),
                                                {unit}));
        }
        return counts;
    }

    // The expected value for UnitRows: the same tables, each with the same count. 0 stands for a
    // unit that is completely gone, 1 for one filled by FillUnitTables and untouched since.
    static QMap<QString, int> EveryTable(int rows)
    {
        QMap<QString, int> counts;
        for (const UnitTable& table : AllUnitTables())
            counts.insert(table.name, rows);
        return counts;
    }
};

} // namespace

// --- Deleting a unit ----------------------------------------------------------------------------

TEST_P(OfferStoreTest, DeletingTheSecondOfFourUnitsMovesTheLaterOnesUp)
{
    const qint32 offer = AddOffer(Offers());
    QList<qint32> units;
    for (int place = 1; place <= 4; ++place)
        units.append(AddUnit(Offers(), offer, place));
    COffer loaded;
    // DeleteUnit works on the loaded unit, so the second argument picks the victim: the unit at
    // place 2. Those at 3 and 4 must then move to 2 and 3, while place 1 stays.
    ASSERT_TRUE(loaded.LoadOffer(offer, units[1]));
    ASSERT_TRUE(loaded.DeleteUnit());
    EXPECT_EQ(Places(Offers(), offer), (QMap<qint32, int>{{units[0], 1}, {units[2], 2}, {units[3], 3}}));
    EXPECT_EQ(OfferRows(Offers(), offer), 1);
    ASSERT_EQ(loaded.Units().m_arrUnitRows.size(), 3) << "the list is read again";
    EXPECT_EQ(loaded.Units().m_arrUnitRows[1].IDOFFERRIGHE, units[2]);
    EXPECT_EQ(loaded.Units().m_arrUnitRows[1].POSMACCHINA, 2);
}

// Two units of the same offer are filled alike. The second one shows that each delete is bound to
// the unit's key and does not reach its neighbours.
TEST_P(OfferStoreTest, NoRowOfADeletedUnitIsLeftInAnyTable)
{
    const qint32 offer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), offer, 1);
    const qint32 other = AddUnit(Offers(), offer, 2);
    FillUnitTables(Offers(), unit);
    FillUnitTables(Offers(), other);
    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer, unit));
    ASSERT_TRUE(loaded.DeleteUnit());
    EXPECT_EQ(UnitRows(Offers(), unit), EveryTable(0));
    EXPECT_EQ(UnitRows(Offers(), other), EveryTable(1));
}

// With its last unit the offer row itself must go, so that no offer without units is left. The
// second offer, which also has one unit, shows that the removal is limited to the loaded offer.
TEST_P(OfferStoreTest, DeletingTheOnlyUnitRemovesTheOffer)
{
    const qint32 offer = AddOffer(Offers());
    const qint32 other = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), offer, 1);
    AddUnit(Offers(), other, 1);
    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer, unit));
    ASSERT_TRUE(loaded.DeleteUnit());
    EXPECT_EQ(OfferRows(Offers(), offer), 0);
    EXPECT_EQ(OfferRows(Offers(), other), 1);
    EXPECT_TRUE(loaded.Units().m_arrUnitRows.isEmpty());
}

// Deleting a unit must be all or nothing: tables that were already emptied when the error came
// must have their rows back, and the later unit must not have moved up.
TEST_P(OfferStoreTest, AFailedDeleteChangesNothing)
{
    const qint32 offer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), offer, 1);
    const qint32 later = AddUnit(Offers(), offer, 2);
    FillUnitTables(Offers(), unit);
    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer, unit));
    // the fan table is emptied after the tables behind it in the list
    ASSERT_TRUE(Offers().ExecuteSQL(QStringLiteral("DROP TABLE SEZIONE_VENTILATORI")));

    MessageCapture capture;
    EXPECT_FALSE(loaded.DeleteUnit());
    EXPECT_FALSE(capture.messages().isEmpty()) << "the database error is shown";
    // The dropped table cannot be counted, so it is taken out of the expected map just as UnitRows
    // leaves it out of the actual one.
    QMap<QString, int> kept = EveryTable(1);
    kept.remove(QStringLiteral("SEZIONE_VENTILATORI"));
    EXPECT_EQ(UnitRows(Offers(), unit, QStringLiteral("SEZIONE_VENTILATORI")), kept);
    EXPECT_EQ(Places(Offers(), offer), (QMap<qint32, int>{{unit, 1}, {later, 2}}));
    // The list in memory must agree with the database after a failure too, so it still has both
    // units.
    EXPECT_EQ(loaded.Units().m_arrUnitRows.size(), 2);
}

TEST_P(OfferStoreTest, AUnitThatWasNeverStoredDeletesNothing)
{
    const qint32 offer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), offer, 1);
    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer, unit));
    // From here the object holds a new unit that has no row yet. DeleteUnit must report false and
    // must not fall back on the unit loaded before, whose row has to stay at its place.
    loaded.StartNewUnit(false);
    EXPECT_FALSE(loaded.DeleteUnit());
    EXPECT_EQ(Places(Offers(), offer), (QMap<qint32, int>{{unit, 1}}));
}

namespace {

// The templates folder of the settings, and the process's working folder, for one test.
class TemplateFolders
{
public:
    // The previous working folder is already stored when this body runs, because members are
    // initialised first. Reading it after setCurrent would yield the temporary folder.
    TemplateFolders()
    {
        QDir(folders.path()).mkpath(QStringLiteral("TEMPLATE"));
        platform::profile().writeText(QStringLiteral("Path"), QStringLiteral("TemplatePath"), templates());
        QDir::setCurrent(folders.path());
    }
    // The working folder is left before the members are destroyed. QTemporaryDir deletes its
    // folder in its own destructor, and some systems refuse to delete the current folder of a
    // process.
    ~TemplateFolders()
    {
        QDir::setCurrent(previous);
        platform::profile().remove(QStringLiteral("Path"), QStringLiteral("TemplatePath"));
    }
    // The closing slash belongs to the value: it is written to the settings this way, and the test
    // checks that picture paths start with exactly this text.
    QString templates() const { return folders.filePath(QStringLiteral("TEMPLATE/")); }
    QString working() const { return folders.path(); }

private:
    QTemporaryDir folders;
    QString previous = QDir::currentPath();
};

} // namespace

TEST_P(OfferStoreTest, ATemplateIsDeletedFromTheTemplatesWithItsPicture)
{
    // Must come before the first TemplatePicturePath, as the pictures are expected below the
    // folder that this object enters in the settings.
    const TemplateFolders folders;

    CDBCmdBase& templates = appSessions().m_dbTemplate;
    const qint32 templateOffer = AddOffer(templates);
    const qint32 templateUnit = AddUnit(templates, templateOffer, 1);
    const qint32 offer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), offer, 1);
    // the picture of the template, and a file of the same name in the working folder
    const QString picture = CPicture::FileFor(COffer::TemplatePicturePath(templateUnit));
    const QString sameName = QDir(folders.working()).filePath(QFileInfo(picture).fileName());
    // Keys come from two databases, so this path may be the same as that of the template's
    // picture. The test holds in that case too: the offer's unit is deleted first and must leave
    // the file, and the template's delete then removes it.
    const QString offerUnitPicture = CPicture::FileFor(COffer::TemplatePicturePath(unit));
    for (const QString& file : {picture, sameName, offerUnitPicture}) {
        // Opening for writing creates an empty file, and the QFile closes it at the end of each
        // turn. Windows would not delete a file that is still open.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(file);
    }
    EXPECT_TRUE(picture.startsWith(folders.templates()));
    EXPECT_TRUE(picture.endsWith(QStringLiteral("Template%1.svg").arg(templateUnit)));

    COffer offerMode;
    ASSERT_TRUE(offerMode.LoadOffer(offer, unit));
    ASSERT_TRUE(offerMode.DeleteUnit());
    EXPECT_TRUE(QFile::exists(offerUnitPicture)) << "an offer's unit has no template picture";

    COffer templateMode;
    // The mode has to be set before LoadOffer, since the keys that follow belong to the templates
    // database and not to the offers.
    templateMode.EditSession().m_bTemplateMode = true;
    ASSERT_TRUE(templateMode.LoadOffer(templateOffer, templateUnit));
    ASSERT_TRUE(templateMode.DeleteUnit());
    EXPECT_EQ(OfferRows(templates, templateOffer), 0);
    EXPECT_FALSE(QFile::exists(picture));
    // A delete by bare file name would hit this file, because it lies in the current folder. It
    // survives if the full path is used.
    EXPECT_TRUE(QFile::exists(sameName));
}

// --- Deleting an offer ----------------------------------------------------------------------------

TEST_P(OfferStoreTest, DeletingAnOfferDeletesEveryUnit)
{
    const qint32 offer = AddOffer(Offers());
    QList<qint32> units;
    for (int place = 1; place <= 3; ++place)
        units.append(AddUnit(Offers(), offer, place));
    COffer loaded;
    // The last unit is the loaded one, so the delete has to reach the two units before it as well
    // and not just the one in memory.
    ASSERT_TRUE(loaded.LoadOffer(offer, units[2]));
    ASSERT_TRUE(loaded.DeleteOffer());
    EXPECT_TRUE(Places(Offers(), offer).isEmpty());
    EXPECT_EQ(OfferRows(Offers(), offer), 0);
}

// The failure comes while the first unit is being deleted, and the loaded unit is the second. The
// object must remain usable afterwards, with the same unit loaded and able to be saved.
TEST_P(OfferStoreTest, AnOfferThatCannotBeDeletedAtItsFirstUnitStaysWithItsLoadedUnit)
{
    const qint32 offer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), offer, 1);
    const qint32 later = AddUnit(Offers(), offer, 2);
    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer, later));
    ASSERT_TRUE(loaded.LoadUnitSections());
    ASSERT_TRUE(Offers().ExecuteSQL(QStringLiteral("DROP TABLE SEZIONE_VENTILATORI")));

    MessageCapture capture;
    EXPECT_FALSE(loaded.DeleteOffer());
    // Counts this one text instead of all messages, since the database error may be reported
    // beside it. It must appear once for the offer, not once per unit.
    EXPECT_EQ(capture.texts().count(QStringLiteral("Error deleting offer")), 1);
    EXPECT_EQ(Places(Offers(), offer), (QMap<qint32, int>{{unit, 1}, {later, 2}}));
    EXPECT_EQ(loaded.Units().m_nIdUnitRow, later) << "nothing was deleted: the unit stays loaded";
    EXPECT_TRUE(loaded.CanSaveUnit());
    EXPECT_EQ(loaded.Units().m_arrUnitRows.size(), 2);
}

namespace {

// A unit row that the database refuses to delete: the delete of the whole offer fails at it.
void RefuseDeletingUnit(CDBCmdBase& session, qint32 unit, DbEngine engine)
{
    // The text marks the one row that the trigger below refuses; other units can still be deleted.
    // Giving the row another text later lifts the refusal without removing the trigger.
    ASSERT_TRUE(session.ExecuteSQL(QStringLiteral("UPDATE OFFERTE_RIGHE SET Riferimento = ? WHERE IDOFFERRIGHE = ?"),
                                   {QStringLiteral("kept by the database"), unit}));
    if (engine == DbEngine::SQLite) {
        // RAISE(ABORT) undoes the failing statement but leaves earlier ones of the same
        // transaction in force. The units deleted before it therefore come back only if the caller
        // rolls back.
        ASSERT_TRUE(session.ExecuteSQL(QStringLiteral(
            "CREATE TRIGGER REFUSE_UNIT_DELETE BEFORE DELETE ON OFFERTE_RIGHE "
            "WHEN OLD.Riferimento = 'kept by the database' BEGIN SELECT RAISE(ABORT, 'unit kept'); END")));
        return;
    }
    // PostgreSQL triggers cannot hold their statements themselves, so the function has to exist
    // before the trigger that names it.
    ASSERT_TRUE(session.ExecuteSQL(QStringLiteral(
        "CREATE FUNCTION REFUSE_UNIT_DELETE() RETURNS trigger LANGUAGE plpgsql AS "
        "$$ BEGIN RAISE EXCEPTION 'unit kept'; END $$")));
    ASSERT_TRUE(session.ExecuteSQL(QStringLiteral(
        "CREATE TRIGGER REFUSE_UNIT_DELETE BEFORE DELETE ON OFFERTE_RIGHE FOR EACH ROW "
        "WHEN (OLD.Riferimento = 'kept by the database') EXECUTE FUNCTION REFUSE_UNIT_DELETE()")));
}

} // namespace

// The refused unit has the last place, so the failure can come after others have been deleted. All
// three must still be complete, which takes one transaction around the whole offer and not one per
// unit.
TEST_P(OfferStoreTest, AnOfferWhoseLastUnitCannotBeDeletedIsKeptWhole)
{
    const qint32 offer = AddOffer(Offers());
    QList<qint32> units;
    for (int place = 1; place <= 3; ++place) {
        units.append(AddUnit(Offers(), offer, place));
        FillUnitTables(Offers(), units.last());
    }
    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer, units[1]));
    ASSERT_TRUE(loaded.LoadUnitSections());
    RefuseDeletingUnit(Offers(), units[2], GetParam());

    MessageCapture capture;
    EXPECT_FALSE(loaded.DeleteOffer());
    EXPECT_EQ(capture.texts().count(QStringLiteral("Error deleting offer")), 1);
    EXPECT_EQ(OfferRows(Offers(), offer), 1);
    EXPECT_EQ(Places(Offers(), offer), (QMap<qint32, int>{{units[0], 1}, {units[1], 2}, {units[2], 3}}));
    for (const qint32 unit : units)
        EXPECT_EQ(UnitRows(Offers(), unit), EveryTable(1)) << unit;
    EXPECT_EQ(loaded.Units().m_nIdUnitRow, units[1]);
    ASSERT_EQ(loaded.Units().m_arrUnitRows.size(), 3) << "the list shows the units kept";
    EXPECT_EQ(loaded.Units().m_arrUnitRows[0].IDOFFERRIGHE, units[0]);
}

// Files take no part in a database rollback. The pictures may therefore be deleted only once the
// whole offer is gone; otherwise a failed delete would leave templates without their pictures.
TEST_P(OfferStoreTest, TheTemplatePicturesGoWithATemplateOfferDeletedWhole)
{
    const TemplateFolders folders;
    CDBCmdBase& templates = appSessions().m_dbTemplate;
    const qint32 offer = AddOffer(templates);
    const QList<qint32> units{AddUnit(templates, offer, 1), AddUnit(templates, offer, 2)};
    QStringList pictures;
    for (const qint32 unit : units) {
        pictures.append(CPicture::FileFor(COffer::TemplatePicturePath(unit)));
        QFile picture(pictures.last());
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    }
    COffer loaded;
    loaded.EditSession().m_bTemplateMode = true;
    ASSERT_TRUE(loaded.LoadOffer(offer, units[0]));

    RefuseDeletingUnit(templates, units[1], GetParam());
    {
        MessageCapture capture;
        EXPECT_FALSE(loaded.DeleteOffer());
    }
    for (const QString& picture : std::as_const(pictures))
        EXPECT_TRUE(QFile::exists(picture)) << "a template that stays keeps its picture";

    // The row no longer matches the trigger's condition, so the same delete can now succeed. It is
    // repeated on the same object, which shows that the failure left it in working order.
    ASSERT_TRUE(templates.ExecuteSQL(QStringLiteral("UPDATE OFFERTE_RIGHE SET Riferimento = ? WHERE IDOFFERRIGHE = ?"),
                                     {QStringLiteral("AHU 2"), units[1]}));
    EXPECT_TRUE(loaded.DeleteOffer());
    EXPECT_EQ(OfferRows(templates, offer), 0);
    for (const QString& picture : std::as_const(pictures))
        EXPECT_FALSE(QFile::exists(picture));
}

// --- Commercial terms ------------------------------------------------------------------------------

TEST_P(OfferStoreTest, TheTermsAreCutToTheirColumnsAndTheNotesKeptWhole)
{
    const qint32 offer = AddOffer(Offers());
    const qint32 unit = AddUnit(Offers(), offer, 1);
    COffer loaded;
    ASSERT_TRUE(loaded.LoadOffer(offer, unit));
    // Ten times ten characters, 20 more than the 80 that the validity and transport columns keep.
    const QString hundred = QStringLiteral("0123456789").repeated(10);
    loaded.EditHeader().m_strValidity = hundred;
    loaded.EditUnit().m_strReference = QStringLiteral("L'unità 1");
    loaded.EditHeader().m_strDelivery = QStringLiteral("delivery");
    loaded.EditHeader().m_strPayment = QStringLiteral("payment");
    loaded.EditHeader().m_strWarranty = QStringLiteral("warranty");
    loaded.EditHeader().m_strTransport = hundred;
    // One piece has 38 characters, so the notes come to 15200. The quotes and the line break, like
    // the apostrophe in the reference, would spoil a statement built by joining text.
    loaded.EditHeader().m_strNotes = QStringLiteral("Line with 'quotes'\nand a second line. ").repeated(400);
    ASSERT_TRUE(loaded.SaveUnitTerms(Offers()));

    CRowset row;
    ASSERT_TRUE(Offers().query(QStringLiteral("SELECT VALIDITA, Riferimento, CONSEGNA, PAGAMENTO, GARANZIA, TRASPORTO, "
                                              "NOTE FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?"),
                               {unit}, row));
    EXPECT_EQ(row.text(1), hundred.left(80));
    EXPECT_EQ(row.text(2), QStringLiteral("L'unità 1"));
    EXPECT_EQ(row.text(3), QStringLiteral("delivery"));
    EXPECT_EQ(row.text(4), QStringLiteral("payment"));
    EXPECT_EQ(row.text(5), QStringLiteral("warranty"));
    EXPECT_EQ(row.text(6), hundred.left(80));
    // Compared with the object's own notes after saving, so the whole length must have been stored
    // unchanged.
    EXPECT_EQ(row.text(7), loaded.Header().m_strNotes);

    // Only one unit is stored, so this key matches no row. An update that finds no row must be
    // reported as a failure, or the terms would be lost without notice.
    loaded.EditUnits().m_nIdUnitRow = unit + 100;
    EXPECT_FALSE(loaded.SaveUnitTerms(Offers())) << "no such unit row";
}

// Runs each test of the suite once per engine, with the engine as the value that GetParam returns.
INSTANTIATE_TEST_SUITE_P(Engines, OfferStoreTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);

// --- The list of a unit's tables --------------------------------------------------------------------

TEST(UnitTables, EveryListedTableHoldsTheUnitKeyAndEverySectionTableIsListed)
{
    const SchemaDescription& schema = SchemaDescription::program();
    QStringList listed;
    for (const UnitTable& table : UnitTables()) {
        const TableDescription* description = schema.table(QStringLiteral("offerte"), table.name);
        // ASSERT ends the test here, as the next line would otherwise follow a null pointer.
        ASSERT_NE(description, nullptr) << qPrintable(table.name);
        EXPECT_GT(description->ordinalOf(table.unitColumn), 0) << qPrintable(table.name);
        listed.append(table.name);
    }
    // The order of the list matters and not just its content: the unit row comes first, then its
    // sections.
    EXPECT_EQ(listed.mid(0, 2), (QStringList{QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("OFFERTA_SEZIONI")}));
    // The opposite direction: a table added to the schema with one of these prefixes fails the
    // test until it is entered in UnitTables. An entry in UnitKeptTables would not satisfy it.
    for (const QString& table : schema.tables(QStringLiteral("offerte"))) {
        if (table.startsWith(QLatin1String("SEZIONE_")) || table.startsWith(QLatin1String("EXTRA_"))) {
            EXPECT_TRUE(listed.contains(table)) << qPrintable(table);
        }
    }
}

// --- Views and File Print ------------------------------------------------------------------------------

namespace {

// Writes each update down as text. A CVentHint gives the hint number and its two flags, such as
// "1044 1 0"; with another object or none, the number stands alone.
class RecordingView : public DocumentView
{
public:
    void OnUpdate(DocumentView*, int hint, const UpdateHint* object) override
    {
        const auto* vent = dynamic_cast<const CVentHint*>(object);
        hints.append(vent ? QStringLiteral("%1 %2 %3").arg(hint).arg(int(vent->m_bBeforeSplit)).arg(int(vent->m_bSectionFlag))
                          : QString::number(hint));
    }
    QStringList hints;
};

} // namespace

TEST(OfferViews, UpdateViewsPassesBothValuesToTheDocumentsViews)
{
    COffer detached;
    detached.UpdateViews(1, 0); // without a document nothing happens
    CZEFDoc document;
    document.OnNewDocument();
    RecordingView view;
    document.AddView(&view);
    document.GetOffer()->UpdateViews(1, 0);
    // The second value arrives as a yes or no: 2 is passed and the view sees 1.
    document.GetOffer()->UpdateViews(0, 2);
    EXPECT_EQ(view.hints, (QStringList{QStringLiteral("1044 1 0"), QStringLiteral("1044 0 1")}));
    // The view is declared after the document and so destroyed before it. Without this line the
    // document would be left with a pointer to a view that is gone.
    document.RemoveView(&view);
}

namespace {

// Records the calls in order instead of printing. Comparing the whole list also shows that no
// second command was called.
class RecordingPrintCommands : public ReportPrintCommands
{
public:
    void PrintPriceDetail() override { printed.append(QStringLiteral("price detail")); }
    void PrintUnitReport() override { printed.append(QStringLiteral("unit")); }
    void PrintCompleteOffer() override { printed.append(QStringLiteral("offer")); }
    void PrintPanelList() override { printed.append(QStringLiteral("panels")); }
    QStringList printed;
};

} // namespace

// The previewed kind decides which one command is called, and None calls nothing. The complete
// offer must also set the offer's print flag to 1, which the other kinds leave at 0.
TEST(LastPreviewPrint, FilePrintPrintsTheKindLastPreviewed)
{
    struct Case
    {
        PreviewKind kind;
        QStringList printed;
        int printCompleteOffer;
    };
    const Case cases[] = {
        {PreviewKind::None, {}, 0},
        {PreviewKind::PriceDetail, {QStringLiteral("price detail")}, 0},
        {PreviewKind::UnitReport, {QStringLiteral("unit")}, 0},
        {PreviewKind::CompleteOffer, {QStringLiteral("offer")}, 1},
        {PreviewKind::PanelList, {QStringLiteral("panels")}, 0},
    };
    for (const Case& c : cases) {
        // A new offer for each case, so that the flag set by the complete offer cannot carry over
        // into the panel list case after it.
        COffer offer;
        LastPreviewPrint filePrint;
        filePrint.SetPreviewed(c.kind);
        RecordingPrintCommands commands;
        filePrint.OnFilePrint(offer, commands);
        EXPECT_EQ(commands.printed, c.printed) << int(c.kind);
        EXPECT_EQ(offer.Drawing().m_bPrintCompleteOffer, c.printCompleteOffer) << int(c.kind);
    }
    EXPECT_EQ(LastPreviewPrint().Previewed(), PreviewKind::None) << "no preview since the start";
}
