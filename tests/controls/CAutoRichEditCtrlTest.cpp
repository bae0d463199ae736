/*
 * Loads RTF into the edit control, types into it and writes it back out, then inspects the
 * resulting QTextDocument. Paragraph texts come from a shared helper, and bold is probed at single
 * character positions. The cases cover appending against replacing, a text of over two million
 * characters, typed formatting, and the control used through its RichTextTarget interface.
 */
#include "controls/CAutoRichEditCtrl.h"
#include "platform/rtf/RtfReader.h"
#include "support/RtfDocumentRuns.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// whether the characters at the position are bold
bool boldAt(const QTextDocument& document, int position)
{
    // A cursor needs a non-const document, but this one only reads.
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    // QTextCursor::charFormat() describes the character before the cursor, so the cursor goes one
    // past the character asked about.
    cursor.setPosition(position + 1);
    return cursor.charFormat().fontWeight() >= QFont::DemiBold;
}

TEST(CAutoRichEditCtrlTest, AppendKeepsTheContentAndAddsTheTextAfterIt)
{
    CAutoRichEditCtrl edit;
    edit.SetRTF(QStringLiteral("{\\rtf1 {\\b old} text\\par second\\par}"));
    // The closing \par ends the second paragraph and does not leave an empty third one.
    ASSERT_EQ(rtftest::paragraphs(*edit.document()), QStringList({"old text", "second"}));

    edit.SetRTF(QStringLiteral("{\\rtf1\\qc new {\\i part}\\par}"), true);
    EXPECT_EQ(rtftest::paragraphs(*edit.document()), QStringList({"old text", "second", "new part"}));
    EXPECT_TRUE(boldAt(*edit.document(), 0)) << "the old content keeps its formats";
    // The centring set by \qc belongs to the appended paragraph alone; the first one stays
    // left-aligned.
    EXPECT_EQ(edit.document()->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(edit.document()->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    // appended to nothing, the text is the whole content
    CAutoRichEditCtrl empty;
    empty.SetRTF(QStringLiteral("{\\rtf1 only}"), true);
    EXPECT_EQ(rtftest::paragraphs(*empty.document()), QStringList("only"));

    // without append the content is replaced
    edit.SetRTF(QStringLiteral("{\\rtf1 replaced}"));
    EXPECT_EQ(rtftest::paragraphs(*edit.document()), QStringList("replaced"));
    EXPECT_FALSE(edit.document()->isUndoAvailable()) << "a load is no step to undo";
}

TEST(CAutoRichEditCtrlTest, ALongTextArrivesWhole)
{
    constexpr int kParagraphs = 20000;
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\n");
    for (int i = 0; i < kParagraphs; ++i)
        rtf += QStringLiteral("Paragraph %1 of the text, {\\b bold} and \\'e0 accented, with a long tail %2\\par\n")
                   .arg(i, 5, 10, QLatin1Char('0'))
                   .arg(QString(30, QLatin1Char('x')));
    rtf += QLatin1Char('}');
    // Each paragraph takes 110 characters of RTF, so 20000 of them give about 2.2 million.
    ASSERT_GT(rtf.size(), 2'000'000);

    CAutoRichEditCtrl edit;
    edit.resize(400, 300);
    edit.show();
    // The control is on screen before the load, so the text arrives in a visible widget.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    edit.SetRTF(rtf);
    // Painting must be on after the load, or the control would not show its new text.
    EXPECT_TRUE(edit.updatesEnabled());
    const QTextDocument& document = *edit.document();
    ASSERT_EQ(document.blockCount(), kParagraphs);
    const QString tail = QString(30, QLatin1Char('x'));
    EXPECT_EQ(document.firstBlock().text(), QStringLiteral("Paragraph 00000 of the text, bold and \u00e0 accented, with a long tail ") + tail);
    EXPECT_EQ(document.lastBlock().text(), QStringLiteral("Paragraph 19999 of the text, bold and \u00e0 accented, with a long tail ") + tail);
    // "Paragraph 19999 of the text, " is 29 characters long, so offset 29 is the b of "bold".
    EXPECT_TRUE(boldAt(document, document.lastBlock().position() + 29));
}

TEST(CAutoRichEditCtrlTest, TypedBoldTextComesOutAsABoldRun)
{
    CAutoRichEditCtrl edit;
    edit.show();
    edit.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    QTest::keyClicks(&edit, QStringLiteral("plain "));
    // With nothing selected, the weight applies to the text typed next.
    edit.setFontWeight(QFont::Bold);
    QTest::keyClicks(&edit, QStringLiteral("strong"));
    edit.setFontWeight(QFont::Normal);
    QTest::keyClicks(&edit, QStringLiteral(" end"));

    const QString rtf = edit.GetRTF();
    // Looks for one group without inner braces that turns bold on and ends in "strong". The space
    // after \b keeps \b0 from matching.
    EXPECT_TRUE(rtf.contains(QRegularExpression(QStringLiteral(R"(\{[^{}]*\\b [^{}]*strong\})")))) << rtf.toStdString();
    QTextDocument read;
    platform::rtf::RtfReader::Read(rtf, read);
    EXPECT_EQ(read.toPlainText(), u"plain strong end");
    EXPECT_FALSE(boldAt(read, 0));
    // "plain " fills positions 0 to 5, "strong" 6 to 11, and 13 is the e of "end".
    EXPECT_TRUE(boldAt(read, 6));
    EXPECT_FALSE(boldAt(read, 13));
}

// What a section asks of the control it shows its description in.
TEST(CAutoRichEditCtrlTest, TakesAndGivesTextAsARichTextTarget)
{
    CAutoRichEditCtrl edit;
    RichTextTarget& target = edit;
    target.ReplaceWithRichText(QStringLiteral("{\\rtf1 {\\b Carbon} filter}"));
    EXPECT_EQ(edit.toPlainText(), u"Carbon filter");
    EXPECT_TRUE(boldAt(*edit.document(), 0));

    // a plain text is taken as it stands, even when it looks like RTF
    target.ReplaceWithPlainText(QStringLiteral("{\\rtf1 first}\nsecond"));
    EXPECT_EQ(rtftest::paragraphs(*edit.document()), QStringList({"{\\rtf1 first}", "second"}));
    const QString rtf = target.GetRichText();
    EXPECT_EQ(rtf, edit.GetRTF());
    CAutoRichEditCtrl other;
    // The round trip holds only if the braces and the backslash were escaped when written.
    other.SetRTF(rtf);
    EXPECT_EQ(rtftest::paragraphs(*other.document()), QStringList({"{\\rtf1 first}", "second"}));
}

} // namespace
