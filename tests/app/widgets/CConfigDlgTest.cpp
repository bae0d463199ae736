/*
 * Runs the options dialog against a sample language database, a temporary profile file and
 * variables owned by the fixture, and checks what it shows on opening and what it leaves behind on
 * OK and on Cancel. The tests find the dialog's fields by object name, change them, press a button
 * by name and then compare the profile, the variables handed over in ConfigTargets and the two
 * language tables. The profile is shared by the whole process, so it is redirected before anything
 * is written to it. Settings that a test wants to see on opening must be written before
 * OnInitDialog.
 */
#include "app/CLanguage.h"
#include "app/widgets/CConfigDlg.h"
#include "controls/CDAOCombo.h"
#include "platform/db/DatabaseSchema.h"
#include "controls/CEditH.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "platform/uikit/BrowseEdit.h"
#include "support/TestDatabases.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QApplication>
#include <gtest/gtest.h>

using platform::MessageCapture;

namespace {

// a dialog with a fixed list of printers
class TestConfigDlg : public CConfigDlg
{
public:
    using CConfigDlg::CConfigDlg;

protected:
    QStringList PrinterNames() const override
    {
        // The order counts: the dialog's search for the stored printer begins at the second name
        // and comes to the first one last.
        return {QStringLiteral("Office laser"), QStringLiteral("PDF writer"), QStringLiteral("Plotter")};
    }
};

// The options dialog over the sample language database, with a profile and program values of
// its own.
class CConfigDlgTest : public testing::Test
{
protected:
    // The profile must point at the temporary file before the writes below, which would otherwise
    // go to whatever profile was current. The ASSERT macros end the setup early, so no dialog is
    // made over a database or language that failed to open.
    void SetUp() override
    {
        ASSERT_TRUE(databases.ready());
        ASSERT_TRUE(DatabaseSchema::prepare(QStringLiteral("language"), databases.settings()));
        platform::useProfileFile(profileFolder.filePath(QStringLiteral("ZEF.ini")));
        databases.writeProfile(profile());
        // The same language as languageName, so that a test choosing Italiano sees a real change
        // and a cancelled one can show that nothing moved.
        profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
        ASSERT_TRUE(language.Open(languageName));
        ASSERT_TRUE(printLanguage.Open(languageName));
        // The dialog is only constructed here. The tests call OnInitDialog or exec() themselves,
        // after writing the profile entries they need.
        dialog = std::make_unique<TestConfigDlg>(targets);
    }

    static platform::Profile& profile() { return platform::profile(); }

    QString text(const char* section, const char* name)
    {
        // The fallback tells a missing entry from one stored as empty text: a comparison with
        // QString() fails when the entry was never written.
        return profile().readText(QString::fromLatin1(section), QString::fromLatin1(name), QStringLiteral("<absent>"));
    }

    // the profile file as it stands
    QByteArray stored()
    {
        // Values still held in memory have to reach the file first, or the bytes read below would
        // lag behind the settings.
        profile().sync();
        QFile file(profile().fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Looks a field up by its object name and its type; both must match. A missing field throws
    // with its name as the message, so the test fails there and no null pointer is dereferenced.
    template <class Field>
    Field& field(const char* name)
    {
        auto* found = dialog->findChild<Field*>(QString::fromLatin1(name));
        if (!found)
            throw std::runtime_error(name);
        return *found;
    }

    // the text of the label beside a field
    QString labelOf(const QWidget& of)
    {
        // The caption is found through the buddy link, so a label needs no name of its own, and a
        // caption that is present but tied to the wrong field also fails the test.
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->buddy() == &of)
                return label->text();
        }
        return QStringLiteral("<no label>");
    }

    // click() emits the button's signal before it returns, so the outcome of OK or Cancel can be
    // checked on the next line. A test that expects a message must have its MessageCapture in
    // place before this call.
    void press(const char* button) { field<QPushButton>(button).click(); }

    void choose(const char* combo, const QString& item)
    {
        auto& list = field<CDAOCombo>(combo);
        // An item that the list lacks gives index -1, which leaves nothing selected.
        list.setCurrentIndex(list.findText(item));
    }

    // Members are destroyed in reverse order, so the databases and the profile folder declared
    // first outlive the languages and the dialog that work on them.
    TestDatabases databases{DbEngine::SQLite};
    QTemporaryDir profileFolder;
    QString userName = QStringLiteral("Anna");
    QString userEMail = QStringLiteral("anna@example.com");
    QString languageName = QStringLiteral("English");
    int skipDefaultValues = 0;
    CLanguage language;
    CLanguage printLanguage;
    // Built from the members above, which must therefore be declared before it. After OK the tests
    // read the accepted values back from those same members, so the dialog has to reach the
    // originals and not copies.
    ConfigTargets targets{userName, userEMail, languageName, skipDefaultValues, language, printLanguage};
    std::unique_ptr<TestConfigDlg> dialog;
};

// Mixes entries that are written first with entries left out, so that both stored values and
// defaults are seen: the top margin shows the stored 25, while the left margin, never written
// here, shows 20.
TEST_F(CConfigDlgTest, OpensWithTheSettingsAndTheInterfaceTexts)
{
    profile().writeText(QStringLiteral("Options"), QStringLiteral("UserEMail"), QStringLiteral("anna@example.com"));
    profile().writeText(QStringLiteral("Options"), QStringLiteral("DITTA"), QStringLiteral("Kirpolanda"));
    profile().writeInt(QStringLiteral("Options"), QStringLiteral("TopMargin"), 25);
    profile().writeText(QStringLiteral("Options"), QStringLiteral("PdfPrinter"), QStringLiteral("pdf"));
    ASSERT_TRUE(dialog->OnInitDialog());

    EXPECT_EQ(field<CEditH>("UserName").text(), u"Anna");
    EXPECT_EQ(field<CEditH>("UserEMail").text(), u"anna@example.com");
    EXPECT_EQ(field<CEditH>("Firm").text(), u"Kirpolanda");
    EXPECT_EQ(field<CEditH>("TopMargin").text(), u"25");
    EXPECT_EQ(field<CEditH>("LeftMargin").text(), u"20");
    EXPECT_EQ(field<CEditH>("RightMargin").text(), u"0");
    EXPECT_EQ(field<platform::BrowseEdit>("PdfPath").text(), u"./PDF/");
    EXPECT_EQ(field<platform::BrowseEdit>("ExportPath").text(), u"./EXPORT/");
    EXPECT_NE(field<platform::BrowseEdit>("DrawingsPath").browseAction(), nullptr);
    EXPECT_FALSE(field<QCheckBox>("AskName").isChecked());
    // ticked while the setting is absent
    EXPECT_TRUE(field<QCheckBox>("SkipDefaultValues").isChecked());
    // The stored "pdf" is only the beginning of the name and in another case, yet the full list
    // entry is selected.
    EXPECT_EQ(field<CDAOCombo>("PdfPrinter").GetCurText(), u"PDF writer");

    // the languages of LINGUAGGI; without a print language the interface language is shown
    const auto& languages = field<CDAOCombo>("Language");
    ASSERT_EQ(languages.count(), 3);
    EXPECT_EQ(languages.itemText(1), u"Italiano");
    // The item data carries the language's number, which is not its row: Italiano stands at index
    // 1 with number 2.
    EXPECT_EQ(languages.itemData(1).toInt(), 2);
    EXPECT_EQ(languages.currentText(), u"English");
    EXPECT_EQ(field<CDAOCombo>("PrintLanguage").GetCurText(), u"English");

    EXPECT_EQ(dialog->windowTitle(), u"Options");
    EXPECT_EQ(field<QPushButton>("Cancel").text(), u"Cancel");
    EXPECT_EQ(labelOf(field<CEditH>("UserName")), u"User");
    EXPECT_EQ(labelOf(field<CEditH>("BottomMargin")), u"Bottom margin");
    EXPECT_EQ(labelOf(field<platform::BrowseEdit>("ExportPath")), u"Export folder");
    EXPECT_EQ(field<QCheckBox>("AskName").text(), u"Ask for the folder and name of the exported file");
}

// Worked for "Office": the search tries "PDF writer", then "Plotter", then goes round to "Office
// laser" and selects it. "plot" finds "Plotter" whatever the case of the letters, and "Fax" begins
// no name, so nothing is selected.
TEST_F(CConfigDlgTest, ThePdfPrinterIsFoundByTheListsOwnSearch)
{
    // from the second printer on and round to the first, by the beginning of the name
    const struct
    {
        const char* setting;
        const char* selected;
    } cases[] = {{"plot", "Plotter"}, {"Office", "Office laser"}, {"", "PDF writer"}, {"Fax", ""}};
    for (const auto& c : cases) {
        profile().writeText(QStringLiteral("Options"), QStringLiteral("PdfPrinter"), QString::fromLatin1(c.setting));
        // Each case needs a dialog of its own, because the setting is read while the dialog opens.
        TestConfigDlg opened(targets);
        ASSERT_TRUE(opened.OnInitDialog());
        EXPECT_EQ(opened.findChild<CDAOCombo*>(QStringLiteral("PdfPrinter"))->GetCurText(),
                  QString::fromLatin1(c.selected))
            << c.setting;
    }
}

TEST_F(CConfigDlgTest, OkStoresTheSettingsAndOpensTheChosenLanguages)
{
    ASSERT_TRUE(dialog->OnInitDialog());
    dialog->show();
    field<CEditH>("UserName").setText(QStringLiteral("Bruno"));
    field<CEditH>("UserEMail").setText(QString());
    field<CEditH>("Telephone").setText(QStringLiteral("+39 02 123"));
    // This folder comes without a final "/", as do "/srv/drawings" and "out" below, while "./rpt/"
    // already has one and must not get a second.
    field<platform::BrowseEdit>("SharedDatabasePath").setText(databases.settings().folder);
    field<platform::BrowseEdit>("DrawingsPath").setText(QStringLiteral("/srv/drawings"));
    field<platform::BrowseEdit>("ReportPath").setText(QStringLiteral("./rpt/"));
    field<platform::BrowseEdit>("PdfPath").setText(QString());
    field<platform::BrowseEdit>("RtfPath").setText(QString());
    field<platform::BrowseEdit>("ExportPath").setText(QStringLiteral("out"));
    field<QCheckBox>("AskName").setChecked(true);
    field<QCheckBox>("LowFrequencyFans").setChecked(true);
    field<QCheckBox>("SkipDefaultValues").setChecked(false);
    // Blanks around the number are accepted: " 12 " is stored as 12.
    field<CEditH>("TopMargin").setText(QStringLiteral(" 12 "));
    field<CEditH>("RightMargin").setText(QStringLiteral("3"));
    choose("Language", QStringLiteral("Italiano"));
    choose("PrintLanguage", QStringLiteral("Finnish"));
    press("Ok");

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(text("Options", "UserName"), u"Bruno");
    EXPECT_EQ(text("Options", "UserEMail"), QString());
    EXPECT_EQ(text("Options", "TEL"), u"+39 02 123");
    EXPECT_EQ(text("Options", "FAX"), QString());
    // every folder ends in "/"; an empty one is stored as its default
    EXPECT_EQ(text("Path", "SharedMDBPathNew"), databases.settings().folder + u'/');
    EXPECT_EQ(text("Path", "DisegniPath"), u"/srv/drawings/");
    EXPECT_EQ(text("Path", "ReportPath"), u"./rpt/");
    EXPECT_EQ(text("Path", "PDFPath"), u"./PDF/");
    EXPECT_EQ(text("Path", "RTFPATH"), u"./RTF/");
    EXPECT_EQ(text("Path", "ExportPath"), u"out/");
    EXPECT_EQ(text("Path", "TemplatePath"), u"./TEMPLATE/");
    const auto option = [](const char* name) {
        // The fallback -99 is neither a tick value nor a margin within 0 to 200, so an entry that
        // was never written cannot pass for a stored one.
        return profile().readInt(QStringLiteral("Options"), QString::fromLatin1(name), -99);
    };
    EXPECT_EQ(option("ASKNAME"), 1);
    EXPECT_EQ(option("Freq"), 1);
    EXPECT_EQ(option("Skip defval on reports"), 0);
    EXPECT_EQ(option("TopMargin"), 12);
    // The left and bottom margins were not touched in the dialog; OK still writes the values it
    // showed, 20 and 40.
    EXPECT_EQ(option("LeftMargin"), 20);
    EXPECT_EQ(option("BottomMargin"), 40);
    EXPECT_EQ(option("RightMargin"), 3);
    EXPECT_EQ(text("Options", "PdfPrinter"), u"PDF writer");
    EXPECT_EQ(text("Options", "Language"), u"Italiano");
    EXPECT_EQ(text("Options", "StampaLang"), u"Finnish");

    // the program's copies and its text tables follow
    EXPECT_EQ(userName, u"Bruno");
    EXPECT_EQ(userEMail, QString());
    EXPECT_EQ(languageName, u"Italiano");
    EXPECT_EQ(skipDefaultValues, 0);
    QString out;
    EXPECT_EQ(language.Name(), u"Italiano");
    // Reading an actual text shows that the Italian table itself was loaded and not just the name
    // changed.
    EXPECT_EQ(language.GetText(10230, out), u"Batteria ad acqua calda");
    EXPECT_EQ(printLanguage.Name(), u"Finnish");
}

// The firm's name has a default that is shown while the profile holds none. OK stores whatever the
// field shows, so after the first OK the default has become an ordinary setting.
TEST_F(CConfigDlgTest, TheFirmsWebAndAddressAreShownAndStored)
{
    profile().writeText(QStringLiteral("Options"), QStringLiteral("WEB"), QStringLiteral("www.example.com"));
    ASSERT_TRUE(dialog->OnInitDialog());
    dialog->show();
    EXPECT_EQ(field<CEditH>("Firm").text(), u"KIRPOLANDA OY") << "the firm's name while none is set";
    EXPECT_EQ(field<CEditH>("Web").text(), u"www.example.com");
    EXPECT_EQ(field<CEditH>("Address").text(), QString());
    EXPECT_EQ(labelOf(field<CEditH>("Web")), u"Web");
    EXPECT_EQ(labelOf(field<CEditH>("Address")), u"Address");

    field<CEditH>("Web").setText(QStringLiteral("www.kirpolanda.example"));
    field<CEditH>("Address").setText(QStringLiteral("Tehdaskatu 1, 33100 Tampere"));
    press("Ok");

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(text("Options", "DITTA"), u"KIRPOLANDA OY");
    EXPECT_EQ(text("Options", "WEB"), u"www.kirpolanda.example");
    EXPECT_EQ(text("Options", "ADDRESS"), u"Tehdaskatu 1, 33100 Tampere");
}

TEST_F(CConfigDlgTest, TheFirmsCaptionsInItalian)
{
    // The language is changed after the dialog was constructed but before it opens, which shows
    // that the captions are taken from the language object in OnInitDialog and not in the
    // constructor.
    ASSERT_TRUE(language.Open(QStringLiteral("Italiano")));
    ASSERT_TRUE(dialog->OnInitDialog());
    EXPECT_EQ(labelOf(field<CEditH>("Web")), u"Sito web");
    EXPECT_EQ(labelOf(field<CEditH>("Address")), u"Indirizzo");
}

TEST_F(CConfigDlgTest, AnEmptyOrUnchangedUserNameIsNotWritten)
{
    // Two ways to leave the name alone: emptying the field and typing the name already in use.
    // Both count as accepted, but neither may create a UserName entry or change the program's
    // copy.
    for (const QString& typed : {QString(), QStringLiteral("Anna")}) {
        TestConfigDlg opened(targets);
        ASSERT_TRUE(opened.OnInitDialog());
        opened.findChild<CEditH*>(QStringLiteral("UserName"))->setText(typed);
        opened.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        EXPECT_EQ(opened.result(), QDialog::Accepted);
        EXPECT_FALSE(profile().contains(QStringLiteral("Options"), QStringLiteral("UserName"))) << qPrintable(typed);
        EXPECT_EQ(userName, u"Anna");
    }
}

TEST_F(CConfigDlgTest, CancelStoresNothing)
{
    // Taken before OnInitDialog, so a write made while merely opening the dialog would show up as
    // well.
    const QByteArray before = stored();
    ASSERT_TRUE(dialog->OnInitDialog());
    dialog->show();
    field<CEditH>("UserName").setText(QStringLiteral("Bruno"));
    field<platform::BrowseEdit>("PdfPath").setText(QStringLiteral("/tmp/elsewhere"));
    field<CEditH>("TopMargin").setText(QStringLiteral("99"));
    choose("Language", QStringLiteral("Italiano"));
    press("Cancel");

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(userName, u"Anna");
    EXPECT_EQ(languageName, u"English");
    EXPECT_EQ(language.Name(), u"English");
}

// OK that cannot store shows why, naming the margin, stores nothing and leaves the dialog open.
TEST_F(CConfigDlgTest, AMarginThatIsNotAWholeNumberInItsRangeStoresNothing)
{
    // The global language table is opened for this test, which compares exact message texts, and
    // is replaced by a fresh object at the end so that it does not carry over into other tests.
    ASSERT_TRUE(g_Language.Open(languageName));
    const QByteArray before = stored();
    ASSERT_TRUE(dialog->OnInitDialog());
    dialog->show();
    field<CEditH>("UserName").setText(QStringLiteral("Bruno"));
    // A comma is read as a decimal separator, so "1,5" and "1.5" give the same message. The range
    // check has a value below 0 and 201, the first whole number above the upper limit; the last
    // case is not a number at all.
    const struct
    {
        const char* keys;
        const char* message;
    } cases[] = {{"1,5", "Bottom margin takes whole numbers; 1.5 cannot be taken."},
                 {"1.5", "Bottom margin takes whole numbers; 1.5 cannot be taken."},
                 {"-999999", "Bottom margin must lie between 0 and 200; -999999 cannot be taken."},
                 {"201", "Bottom margin must lie between 0 and 200; 201 cannot be taken."},
                 {"1.2.3", "Bottom margin: \"1.2.3\" is not a number."}};
    for (const auto& c : cases) {
        auto& margin = field<CEditH>("BottomMargin");
        // The dialog stays open from case to case, so the old text is selected for the new keys to
        // replace. Real key presses are sent, not setText, because the field must also mark itself
        // as edited.
        margin.selectAll();
        QTest::keyClicks(&margin, QString::fromLatin1(c.keys));
        EXPECT_EQ(margin.text(), QString::fromLatin1(c.keys)) << "typed as it stands";
        EXPECT_TRUE(margin.IsMarked()) << c.keys;
        // A new capture for each press holds the messages of that press alone, so exactly one text
        // is expected.
        MessageCapture capture;
        press("Ok");
        EXPECT_EQ(capture.texts(), QStringList{QString::fromLatin1(c.message)}) << c.keys;
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->focusWidget(), &margin);
    }
    // The user name was changed too and is still not stored: the margins have to be checked before
    // the first value is written.
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(userName, u"Anna");
    g_Language = CLanguage();
}

// The language boxes are lists: a language is chosen, never typed.
TEST_F(CConfigDlgTest, TheLanguageBoxesTakeNoTypedText)
{
    ASSERT_TRUE(dialog->OnInitDialog());
    for (const char* name : {"Language", "PrintLanguage"}) {
        auto& box = field<CDAOCombo>(name);
        EXPECT_FALSE(box.isEditable()) << name;
        // Keys sent to a list that is not editable may select an entry by its first letters. The
        // test therefore only demands that the typed word does not appear, not that the selection
        // stays put.
        box.setFocus();
        QTest::keyClicks(&box, QStringLiteral("Klingon"));
        EXPECT_NE(box.currentText(), u"Klingon") << name;
    }
}

// Adds a fourth language to LINGUAGGI without giving it a table of texts, so the boxes offer it
// but it cannot be opened.
TEST_F(CConfigDlgTest, ALanguageWithoutATableCannotBeChosen)
{
    {
        // The inner block closes the session and the source before the dialog opens the same
        // database.
        CDataSource source;
        ASSERT_TRUE(OpenDatabase(QStringLiteral("language"), source, databases.settings()));
        CDBLanguage session;
        ASSERT_TRUE(session.Open(source));
        ASSERT_TRUE(session.ExecuteSQL(QStringLiteral("INSERT INTO LINGUAGGI (IDLANG, DESCR) VALUES (?, ?)"),
                                       {4, QStringLiteral("Deutsch")}));
    }
    const QByteArray before = stored();
    ASSERT_TRUE(dialog->OnInitDialog());
    dialog->show();
    // Presses OK and expects the dialog to stay open with one message that names the language. The
    // size is asserted because constFirst() needs a message to be there.
    const auto refused = [&](const QString& name) {
        MessageCapture capture;
        press("Ok");
        EXPECT_TRUE(dialog->isVisible()) << qPrintable(name);
        ASSERT_EQ(capture.messages().size(), 1) << qPrintable(name);
        EXPECT_TRUE(capture.texts().constFirst().contains(name)) << qPrintable(capture.texts().constFirst());
    };
    choose("Language", QStringLiteral("Deutsch"));
    refused(QStringLiteral("Deutsch"));
    // The interface language is made valid again, so the second refusal can come only from the
    // print language.
    choose("Language", QStringLiteral("Italiano"));
    choose("PrintLanguage", QStringLiteral("Deutsch"));
    refused(QStringLiteral("Deutsch"));
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(languageName, u"English");

    // A refusal must leave the dialog usable: once both choices have tables, the same dialog is
    // accepted and stores them.
    choose("PrintLanguage", QStringLiteral("Italiano"));
    press("Ok");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(text("Options", "StampaLang"), u"Italiano");
}

TEST_F(CConfigDlgTest, WithoutTheLanguageDatabaseTheDialogEndsCancelled)
{
    QTemporaryDir empty;
    // An existing folder without a language database. It has to be written before exec(), which
    // opens the dialog itself and must return by itself here, since nothing in the test presses a
    // button.
    profile().writeText(QStringLiteral("Path"), QStringLiteral("SharedMDBPathNew"), empty.path() + u'/');
    const QByteArray before = stored();
    MessageCapture capture;
    EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    EXPECT_FALSE(capture.messages().isEmpty());
    EXPECT_EQ(stored(), before);
}

} // namespace
