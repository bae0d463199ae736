/*
 * Exercises how a drawing gets its file name, is written in the format its extension asks for and
 * is opened again, on real files. The fixture fills the offer, the unit and a small drawing, then
 * makes a temporary folder the current directory, so the relative paths in the tests land there.
 * Messages are captured, which lets a test queue the answer to a question beforehand and check
 * that a silent path stayed silent. Written files are judged either by their DXF markers or by
 * reading them back and comparing their text with that of the drawing in memory.
 */
#include "drawings/DrawingFixture.h"
#include "platform/cad/CadDrawingFile.h"
#include "platform/messages/MessageBox.h"
#include "support/SampleLanguages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using platform::MessageAnswer;
using platform::MessageCapture;
using Format = ProductionDrawing::FileFormat;

// A file that cannot be opened gives the same empty array as an empty file, so a test that only
// compares contents should first establish that the file is there.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Looks for whole lines ended by a bare line feed, so a file with CR LF endings would not pass,
// nor would a missing one, whose contents are empty. AC1015 is the version mark of the AutoCAD
// 2000 DXF format.
bool IsDxf(const QString& path)
{
    const QByteArray text = Contents(path);
    return text.contains("\nSECTION\n") && text.contains("\nAC1015\n");
}

// The drawing of offer 125 of 2024 for "Client", unit row 7 "AHU 1/2", with a few graphics, in a
// working folder of its own that is the current directory while the test runs; the messages in
// English.
class ProductionDrawingFiles : public DrawingFixture
{
protected:
    // The languages are loaded once and shared by the tests of the suite; resetting the pointer at
    // the end lets a repeated run start afresh.
    static void SetUpTestSuite() { languages = new SampleLanguages(QStringLiteral("English"), QStringLiteral("English")); }
    static void TearDownTestSuite()
    {
        delete languages;
        languages = nullptr;
    }
    // A fatal failure here keeps the test body from running. The constructor has already changed
    // the directory by then, and the destructor still puts it back.
    void SetUp() override { ASSERT_TRUE(languages->ready()) << qPrintable(languages->problem()); }

    ProductionDrawingFiles()
    {
        unit.Offer().EditHeader().m_nYear = 2024;
        unit.Offer().EditHeader().m_strProgrs = QStringLiteral("125");
        unit.Offer().EditHeader().m_strCustomer = QStringLiteral("Client");
        // The slash is deliberate: it would split a path, so the expected names have "AHU 1-2" in
        // its place.
        unit.EditUnit().m_strReference = QStringLiteral("AHU 1/2");
        unit.Offer().EditUnits().m_nIdUnitRow = 7;
        cad.Layer(QStringLiteral("profili"))->AddLine({0, 0, 0}, {2000, 0, 0});
        cad.Layer(QStringLiteral("profili"))->AddBox({0, 0, 0}, {2000, 1200, 0});
        drawing.AddHorizontalDimension(0, 0, 2000, 0, 3, -1, QString(), QString());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    // The body runs before the members are destroyed, so the process has left the temporary folder
    // by the time QTemporaryDir removes it; some platforms refuse to delete a current directory.
    ~ProductionDrawingFiles() override { QDir::setCurrent(previousFolder); }

    // the file as a drawing, as its text (empty when it cannot be read)
    static QString ReadBack(const QString& path)
    {
        const std::unique_ptr<CadDrawing> read = CadDrawingFile::Read(path);
        return read ? CadDrawingFile::ToText(*read) : QString();
    }
    QString Drawn() const { return CadDrawingFile::ToText(cad); }
    // Lists plain files only, sorted by name: subfolders do not show up, and the result can be
    // compared with a fixed list.
    static QStringList Files(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }

    static inline SampleLanguages* languages = nullptr;
    QTemporaryDir folder;
    QString previousFolder;
    MessageCapture messages;
};

TEST_F(ProductionDrawingFiles, TheProposedNameFollowsWhatWasDrawn)
{
    struct Case
    {
        const char* what;
        bool allViews;
        int viewType;
        const char* customer;
        const char* expected;
    };
    // The six views put the offer first and end in "Pannelli"; a single view puts the customer
    // first and ends in a letter counted from A, so view type 1 gives B and 4 gives E. In "A\B:"
    // the backslash becomes a hyphen and the colon is dropped. The customer "%2%1" must come out
    // unchanged, which successive QString::arg calls would not ensure, as they would fill it in
    // again.
    const Case cases[] = {
        {"six views", true, 1, "Client", "Off2024-125-Client-AHU 1-2-Pannelli.dxf"},
        {"the side", false, 1, "Client", "Client-Off2024125-AHU 1-2-B.dxf"},
        {"the plan", false, 4, "Client", "Client-Off2024125-AHU 1-2-E.dxf"},
        {"characters no file name takes", true, 0, "A\\B: \"Co?*<>|'", "Off2024-125-A-B \"Co-AHU 1-2-Pannelli.dxf"},
        {"a customer that looks like a placeholder", false, 0, "%2%1", "%2%1-Off2024125-AHU 1-2-A.dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drawing.m_bAllViews = c.allViews;
        drawing.m_nCurrentViewType = c.viewType;
        unit.Offer().EditHeader().m_strCustomer = QString::fromUtf8(c.customer);
        EXPECT_EQ(drawing.DefaultFileName(), QString::fromUtf8(c.expected));
    }
    // another unit of the offer: its six views under a name of their own
    drawing.m_bAllViews = true;
    const QString first = drawing.DefaultFileName();
    unit.Offer().EditUnit().m_strReference = QStringLiteral("AHU 2");
    EXPECT_NE(drawing.DefaultFileName(), first);
}

TEST_F(ProductionDrawingFiles, TheExtensionChoosesTheFormatWhateverItsCase)
{
    // In "dir.dxf/plan" the dot belongs to the folder: only the last part of the path may decide.
    const std::pair<const char*, Format> cases[] = {
        {"x.dxf", Format::Dxf},      {"X.DXF", Format::Dxf},      {"a/p.Tcw", Format::Native},
        {"x.dwg", Format::Dwg},      {"X.DWG", Format::Dwg},      {"plan", Format::Unknown},
        {"x.pdf", Format::Unknown},  {"dir.dxf/plan", Format::Unknown},
    };
    for (const auto& [name, format] : cases)
        EXPECT_EQ(ProductionDrawing::FileFormatOf(QString::fromUtf8(name)), format) << name;
}

TEST_F(ProductionDrawingFiles, ANameWithoutKnownExtensionIsSavedInOurFormat)
{
    ASSERT_TRUE(drawing.SaveDrawingAs(QStringLiteral("plan")));
    // ".v2" is no known extension, so ".tcw" is added after it instead of replacing it.
    ASSERT_TRUE(drawing.SaveDrawingAs(QStringLiteral("plan.v2")));
    EXPECT_EQ(Files(QStringLiteral(".")), (QStringList{QStringLiteral("plan.tcw"), QStringLiteral("plan.v2.tcw")}));
    EXPECT_EQ(ReadBack(QStringLiteral("plan.tcw")), Drawn());
    EXPECT_EQ(cad.FullName(), QString()) << "the active drawing keeps its name";
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ProductionDrawingFiles, DxfNamesInAnyCaseAreWrittenAsDxf)
{
    // The two base names differ so that the files stay apart on a file system that ignores case.
    ASSERT_TRUE(drawing.SaveDrawingAs(QStringLiteral("X.DXF")));
    ASSERT_TRUE(drawing.SaveDrawingAs(QStringLiteral("y.dxf")));
    EXPECT_TRUE(IsDxf(QStringLiteral("X.DXF")));
    EXPECT_TRUE(IsDxf(QStringLiteral("y.dxf")));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ProductionDrawingFiles, ADwgNameIsOfferedAsDxfAndNeverWrittenAsDwg)
{
    // The answer must be queued before the save, which asks its question while it runs.
    messages.answerNext(MessageAnswer::No);
    EXPECT_FALSE(drawing.SaveDrawingAs(QStringLiteral("x.dwg")));
    EXPECT_EQ(Files(QStringLiteral(".")), QStringList()) << "No writes nothing";
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(messages.texts()[0], QStringLiteral("Drawings cannot be saved in the DWG format here. Save the drawing as "
                                                  "x.dxf in the DXF format instead?"));

    messages.clear();
    messages.answerNext(MessageAnswer::Yes);
    // The folder has to exist first, since SaveDrawingAs fails on a missing one. Only the
    // extension is exchanged: "sub/X.DWG" becomes "sub/X.dxf", in the same folder and with its
    // capital kept.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("sub")));
    EXPECT_TRUE(drawing.SaveDrawingAs(QStringLiteral("sub/X.DWG")));
    EXPECT_EQ(Files(QStringLiteral("sub")), QStringList{QStringLiteral("X.dxf")});
    EXPECT_TRUE(IsDxf(QStringLiteral("sub/X.dxf")));
    EXPECT_EQ(messages.messages().size(), 1);
}

TEST_F(ProductionDrawingFiles, AFailedWriteTellsWhyAndNothingWithoutADrawing)
{
    // One name for each format, so both writers have to report the failure with the path they were
    // given.
    for (const char* name : {"missing/x.dxf", "missing/x.tcw"}) {
        SCOPED_TRACE(name);
        messages.clear();
        EXPECT_FALSE(drawing.SaveDrawingAs(QString::fromUtf8(name)));
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].icon, platform::MessageIcon::Error);
        EXPECT_TRUE(messages.texts()[0].startsWith(QLatin1String("The drawing could not be saved: ")));
        EXPECT_TRUE(messages.texts()[0].contains(QLatin1String(name))) << qPrintable(messages.texts()[0]);
    }

    messages.clear();
    drawing.TakeDrawing(nullptr, 7);
    EXPECT_FALSE(drawing.SaveDrawingAs(QStringLiteral("plan")));
    EXPECT_FALSE(drawing.SaveDrawingToFolder(ProductionDrawing::kSaveToOfferFolder));
    EXPECT_FALSE(drawing.SaveDrawingToFolder(0));
    // Without a drawing the save must give up before it creates any folder.
    EXPECT_FALSE(QDir(QStringLiteral("DWG")).exists());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ProductionDrawingFiles, TheOfferFolderKeepsOneFileForTheUnit)
{
    const QString folderName = QStringLiteral("DWG/Client-Off2024125");
    const QString path = folderName + QStringLiteral("/Client-Off2024125-AHU 1-2-7.dxf");
    EXPECT_EQ(drawing.OfferDrawingPath(), path);
    ASSERT_TRUE(drawing.SaveDrawingToFolder(ProductionDrawing::kSaveToOfferFolder));
    const QByteArray first = Contents(path);
    EXPECT_TRUE(IsDxf(path));

    // The extra line makes the second save differ from the first, so an unchanged file would show
    // that it was not rewritten.
    cad.Layer(QStringLiteral("profili"))->AddLine({0, 0, 0}, {0, 3000, 0});
    ASSERT_TRUE(drawing.SaveDrawingToFolder(ProductionDrawing::kSaveToOfferFolder));
    EXPECT_EQ(QDir(QStringLiteral("DWG")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Client-Off2024125")});
    EXPECT_EQ(Files(folderName), QStringList{QFileInfo(path).fileName()});
    EXPECT_NE(Contents(path), first) << "overwritten with the drawing as it is now";
    EXPECT_TRUE(messages.messages().isEmpty());
}

// A customer's name longer than a file system takes a name (an offer that came in through a
// transfer file may hold 255 characters, each of two bytes here) is cut in the folder and the
// file name; the unit's key, which tells the units' files apart, stays.
TEST_F(ProductionDrawingFiles, ALongCustomersDrawingIsSavedUnderANameThatFits)
{
    // 255 characters of two bytes make 510, twice what a name may take, so a cut that counted
    // characters would still leave it too long.
    unit.Offer().EditHeader().m_strCustomer = QString(255, QChar(0x00C9));
    unit.EditUnit().m_strReference = QString(80, u'R');
    const QString path = drawing.OfferDrawingPath();
    // The limit holds for each folder or file name, not for the whole path, and is measured in the
    // encoded bytes the file system receives.
    for (const QString& part : QFileInfo(path).filePath().split(u'/'))
        EXPECT_LE(QFile::encodeName(part).size(), 255) << qPrintable(part);
    EXPECT_TRUE(path.endsWith(QStringLiteral("-7.dxf"))) << qPrintable(path);
    ASSERT_TRUE(drawing.SaveDrawingToFolder(ProductionDrawing::kSaveToOfferFolder)) << qPrintable(messages.texts().join(u'\n'));
    EXPECT_TRUE(IsDxf(path));
    EXPECT_TRUE(messages.messages().isEmpty());
    drawing.m_nCurrentViewType = 0;
    // The cut has to fall before the ending, which tells the six views from a single one.
    for (const bool allViews : {true, false}) {
        drawing.m_bAllViews = allViews;
        const QString proposed = drawing.DefaultFileName();
        EXPECT_LE(QFile::encodeName(proposed).size(), 255) << allViews;
        EXPECT_TRUE(proposed.endsWith(allViews ? QStringLiteral("-Pannelli.dxf") : QStringLiteral("-A.dxf"))) << qPrintable(proposed);
    }
}

TEST_F(ProductionDrawingFiles, TheTemporaryDrawingOpensAgainAsThePreview)
{
    // Folder code 0 stands for the temporary drawing, written in the native format under a name
    // made from the key 7; opening without a path finds that same file.
    ASSERT_TRUE(drawing.SaveDrawingToFolder(0));
    EXPECT_EQ(Files(QStringLiteral("DWG/TEMP")), QStringList{QStringLiteral("dwg7.tcw")});

    ASSERT_TRUE(drawing.OpenDrawingFile(QString()));
    ASSERT_TRUE(drawing.m_pPreviewDrawing);
    EXPECT_EQ(CadDrawingFile::ToText(*drawing.m_pPreviewDrawing), Drawn());
    EXPECT_EQ(drawing.m_pDrawing, &cad) << "the active drawing stays";

    // written again, the file opens as it is now, not as it was read before
    cad.Layer(QStringLiteral("profili"))->AddLine({0, 0, 0}, {0, 3000, 0});
    ASSERT_TRUE(drawing.SaveDrawingToFolder(0));
    ASSERT_TRUE(drawing.OpenDrawingFile(ProductionDrawing::TemporaryDrawingPath(7)));
    EXPECT_EQ(CadDrawingFile::ToText(*drawing.m_pPreviewDrawing), Drawn());

    QString reason;
    // A failed opening reports through its result and the reason, and empties the preview so that
    // no stale drawing stays on show.
    EXPECT_FALSE(drawing.OpenDrawingFile(QStringLiteral("none.tcw"), &reason));
    EXPECT_FALSE(drawing.m_pPreviewDrawing) << "the previous preview is released";
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty()) << "a report cell shows no message";
}

} // namespace
