/*
 * Runs the save command of the production drawing through the main window and checks the dialog it
 * opens and the file it leaves. The dialog is modal and holds up the caller, so the answer is
 * queued with AnswerSaveDialog before RunSave. The queued code then runs while the dialog is open,
 * notes what it shows in a DialogSeen and accepts or cancels it. The saved file is read back and
 * compared as text with the drawing in the view.
 */
#include "drawings/SampleUnitDrawingFixture.h"
#include "drawings/widgets/CProduzioneDwgView.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadDrawingFile.h"
#include "platform/uikit/CommandRouter.h"
#include "support/TestArtefacts.h"
#include "ui/CommandIds.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>

namespace {

// What the save dialog showed when it opened.
struct DialogSeen
{
    // Stays false when no file dialog was the active modal widget, so it is asserted before the
    // other fields are looked at.
    bool opened = false;
    QString caption;
    QStringList fileTypes;
    QString proposedName;
};

// Answers the file dialog that opens next with that name, or cancels it for an empty name; its
// picture goes among the test artefacts.
void AnswerSaveDialog(const QString& name, DialogSeen& seen, const QString& picture)
{
    // The zero timer waits for an event loop, here the one of the dialog, so queue it before the
    // command. `seen` is captured by reference and must outlive the dialog; the two strings are
    // copied.
    QTimer::singleShot(0, [name, &seen, picture] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.opened = true;
        seen.caption = dialog->windowTitle();
        seen.fileTypes = dialog->nameFilters();
        seen.proposedName = dialog->selectedFiles().value(0);
        dialog->resize(900, 500);
        dialog->grab().save(TestArtefactPath(picture + QStringLiteral(".png")));
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(name);
        // accept is protected in QFileDialog, hence the call by name.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// A sample unit of offer 125 of 2024 for "Client", reference "AHU 1/2", in production mode with
// its six views drawn.
class ProductionDrawingSave : public SampleUnitDrawingTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SampleUnitDrawingTest::SetUp());
        // A skip in the base SetUp ends only that function and is no fatal failure; going on would
        // use a frame that was not created.
        if (IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(OpenClientUnit("AHU 1/2"));
        frame->OnToggleProductionView();
        ASSERT_TRUE(frame->IsProductionMode()) << qPrintable(capture.texts().join(u'\n'));
        View().RegenerateDrawing();
    }

    CProduzioneDwgView& View() const { return *frame->GetProductionDrawingView(); }
    bool RunSave() { return frame->Commands().execute(CommandId::SaveDrawingAs); }
    static QStringList Drawings() { return QDir().entryList({QStringLiteral("*.tcw"), QStringLiteral("*.dxf")}, QDir::Files); }
};

TEST_F(ProductionDrawingSave, TheDialogProposesTheNameOfWhatWasDrawnWithTheThreeFileTypes)
{
    EXPECT_TRUE(frame->Commands().state(CommandId::SaveDrawingAs).enabled);
    DialogSeen seen;
    AnswerSaveDialog(QDir::current().filePath(QStringLiteral("plan")), seen, QStringLiteral("production-save-dialog"));
    EXPECT_TRUE(RunSave());
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.caption, QStringLiteral("Save the drawing"));
    EXPECT_EQ(seen.fileTypes, (QStringList{QStringLiteral("DXF drawings (*.dxf)"), QStringLiteral("ZEF drawings (*.tcw)"),
                                           QStringLiteral("DWG drawings (*.dwg)")}));
    // The slash of "AHU 1/2" cannot stand in a file name and comes out as a hyphen.
    EXPECT_EQ(QFileInfo(seen.proposedName).fileName(), QStringLiteral("Off2024-125-Client-AHU 1-2-Pannelli.dxf"));
    // The answer "plan" has no extension, and the file is plan.tcw although the proposed name ends
    // in .dxf.
    ASSERT_EQ(Drawings(), QStringList{QStringLiteral("plan.tcw")});
    const std::unique_ptr<CadDrawing> read = CadDrawingFile::Read(QStringLiteral("plan.tcw"));
    ASSERT_TRUE(read);
    EXPECT_EQ(CadDrawingFile::ToText(*read), CadDrawingFile::ToText(*View().Drawing().m_pDrawing));

    // one view alone, and the dialog cancelled
    View().Drawing().m_nCurrentViewType = 1;
    View().Drawing().DrawCurrentView();
    // Cleared so that the values of the first dialog cannot satisfy the checks of the second.
    seen = DialogSeen();
    AnswerSaveDialog(QString(), seen, QStringLiteral("production-save-dialog-side"));
    RunSave();
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(QFileInfo(seen.proposedName).fileName(), QStringLiteral("Client-Off2024125-AHU 1-2-B.dxf"));
    EXPECT_EQ(Drawings(), QStringList{QStringLiteral("plan.tcw")}) << "cancelled: nothing saved";
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

} // namespace
