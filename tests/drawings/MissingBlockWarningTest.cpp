/*
 * Checks how MissingBlockWarning gathers what a drawing lacks and when it tells it. Add() collects
 * names while a Pass object lives, passes nest, and the end of the outermost one sends a single
 * notice; without a pass the notice goes out at once. Unreadable files are remembered separately
 * and for longer, across passes, until the file changes. The captures stand in for the user, so
 * the tests read the notices instead of seeing them.
 */
#include "drawings/MissingBlockWarning.h"

#include "platform/messages/MessageBox.h"
#include "platform/messages/Notice.h"
#include "support/SampleLanguages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::MessageCapture;
using platform::NoticeCapture;

// The blocks missed while a drawing's steps run are told once, when the outermost step ends: one
// notice that waits for no answer, each block listed once on a line of its own under the sample
// text of the interface language.
TEST(MissingBlockWarning, IsToldOnceInTheInterfaceLanguageWhenTheDrawingEnds)
{
    struct Case
    {
        const char* language;
        const char* heading;
    };
    const Case cases[] = {
        {"English", "These blocks are not in the block list (FILEDWG) and were left out of the drawing:"},
        {"Italiano", "Questi blocchi non sono nell'elenco dei blocchi (FILEDWG) e non sono stati disegnati:"},
        {"Finnish", "Näitä lohkoja ei ole lohkoluettelossa (FILEDWG), eikä niitä piirretty:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        SampleLanguages languages(QString::fromLatin1(c.language), QStringLiteral("English"));
        ASSERT_TRUE(languages.ready()) << qPrintable(languages.problem());
        MessageCapture messages;
        NoticeCapture capture;
        // A new warning for each language keeps the names of one case out of the next.
        MissingBlockWarning warning;
        {
            // The pass is a scope guard: its destructor ends the step, so the braces decide when
            // the notice is sent.
            const MissingBlockWarning::Pass redraw(warning);
            warning.Add(QStringLiteral("SMP-G4-592_L"));
            {
                const MissingBlockWarning::Pass view(warning);
                warning.Add(QStringLiteral("SMP-G4-592_P"));
                // This differs from the first name in case alone and counts as the same block; the
                // notice keeps the spelling that came first.
                warning.Add(QStringLiteral("smp-g4-592_l"));
            }
            EXPECT_TRUE(capture.notices().isEmpty()) << "an inner step tells nothing";
            // Added after the inner pass has ended, which shows that the outer one is still
            // collecting.
            warning.Add(QStringLiteral("SMP-G4-592_L"));
        }
        EXPECT_TRUE(messages.messages().isEmpty()) << "no message box";
        ASSERT_EQ(capture.notices().size(), 1);
        const platform::Message& notice = capture.notices().front();
        EXPECT_EQ(notice.icon, platform::MessageIcon::Warning);
        // Four calls to Add() give two lines, in the order in which the names were first added.
        EXPECT_EQ(notice.text, QString::fromUtf8(c.heading) + QStringLiteral("\nSMP-G4-592_L\nSMP-G4-592_P"));
    }
}

TEST(MissingBlockWarning, TellsNothingWithoutMissingBlocksAndStartsAnewForTheNextDrawing)
{
    NoticeCapture capture;
    MissingBlockWarning warning;
    { const MissingBlockWarning::Pass redraw(warning); }
    EXPECT_TRUE(capture.notices().isEmpty());

    {
        const MissingBlockWarning::Pass redraw(warning);
        warning.Add(QStringLiteral("A"));
    }
    {
        const MissingBlockWarning::Pass redraw(warning);
        warning.Add(QStringLiteral("B"));
    }
    ASSERT_EQ(capture.notices().size(), 2) << "one per drawing";
    // Each text must end with its own single name after a line break, so a name carried over from
    // the first drawing into the second would be noticed where it stood last.
    EXPECT_TRUE(capture.texts()[0].endsWith(QStringLiteral("\nA")));
    EXPECT_TRUE(capture.texts()[1].endsWith(QStringLiteral("\nB"))) << "the first drawing's blocks are not told again";
}

// A block drawing that cannot be read is told the first time a drawing meets it; its other blocks,
// and the drawings after (the view shown after the six views are drawn), pass it in silence until
// the file changes: mended or damaged anew, it is read and told again.
TEST(MissingBlockWarning, AnUnreadableBlockDrawingIsToldOnceUntilItChanges)
{
    QTemporaryDir folder;
    const QString fans = folder.filePath(QStringLiteral("Fans.tcw"));
    const QString doors = folder.filePath(QStringLiteral("Doors.tcw"));
    for (const QString& path : {fans, doors}) {
        QFile damaged(path);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a drawing");
    }
    MissingBlockWarning warning;
    {
        const MissingBlockWarning::Pass redraw(warning);
        // The test plays the reader: KnownUnreadable() asks whether to skip the file, and
        // FirstUnreadable() reports a failed read and answers whether to tell it. Asking alone
        // records nothing, so the next line still gets true.
        EXPECT_FALSE(warning.KnownUnreadable(fans));
        EXPECT_TRUE(warning.FirstUnreadable(fans));
        EXPECT_TRUE(warning.KnownUnreadable(fans));
        {
            const MissingBlockWarning::Pass view(warning);
            EXPECT_FALSE(warning.FirstUnreadable(fans)) << "an inner step of the same drawing";
        }
        EXPECT_FALSE(warning.FirstUnreadable(fans));
        EXPECT_TRUE(warning.FirstUnreadable(doors)) << "another file is told too";
    }
    {
        const MissingBlockWarning::Pass nextDrawing(warning);
        EXPECT_TRUE(warning.KnownUnreadable(fans)) << "the next drawing does not tell the same file again";
        EXPECT_FALSE(warning.FirstUnreadable(fans));
    }
    // No pass is alive here, yet the file is still remembered, and the "./" in the path does not
    // make it a new one.
    EXPECT_FALSE(warning.FirstUnreadable(QDir(folder.path()).filePath(QStringLiteral("./Fans.tcw"))))
        << "the same file by another name";

    QFile changed(fans);
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly | QIODevice::Append));
    // Appending makes the file longer, so it differs in more than its time stamp.
    changed.write(" and more");
    // Closing writes the buffered bytes to disk; before that the file could still look unchanged.
    changed.close();
    EXPECT_FALSE(warning.KnownUnreadable(fans)) << "a changed file is read again";
    EXPECT_TRUE(warning.FirstUnreadable(fans)) << "and told when it still cannot be read";
    EXPECT_FALSE(warning.FirstUnreadable(fans));
}

TEST(MissingBlockWarning, ABlockMissedOutsideADrawingIsToldAtOnce)
{
    NoticeCapture capture;
    MissingBlockWarning warning;
    warning.Add(QStringLiteral("A"));
    ASSERT_EQ(capture.notices().size(), 1);
    EXPECT_TRUE(capture.texts().front().endsWith(QStringLiteral("\nA")));
}

} // namespace
