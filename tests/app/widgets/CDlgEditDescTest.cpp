#include "app/CLanguage.h"
#include "app/widgets/CDlgEditDesc.h"
#include "controls/CEditH.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

class CDlgEditDescTest : public testing::Test
{
protected:
    // the dialog shown at its own size, the text set by its caller
    void show(const QString& text)
    {
        dialog.SetText(text);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.Edit().setFocus();
    }

    CLanguage texts;
    CDlgEditDesc dialog{texts};
};

TEST_F(CDlgEditDescTest, EnterMovesToOkWithoutClosing)
{
    show(QStringLiteral("Heating coil"));
    // the box takes the focus with its whole text chosen
    QTest::keyClick(&dialog.Edit(), Qt::Key_End);
    QTest::keyClicks(&dialog.Edit(), QStringLiteral(" and more"));
    QTest::keyClick(&dialog.Edit(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &dialog.OkButton());
    EXPECT_EQ(dialog.GetText(), u"Heating coil") << "nothing is taken before OK";

    // Enter on OK presses it
    QTest::keyClick(&dialog.OkButton(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetText(), u"Heating coil and more");
}

TEST_F(CDlgEditDescTest, CancelLeavesTheCallersText)
{
    show(QStringLiteral("Cooling coil"));
    dialog.Edit().selectAll();
    QTest::keyClicks(&dialog.Edit(), QStringLiteral("changed"));
    QTest::mouseClick(&dialog.CancelButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.GetText(), u"Cooling coil");
}

TEST_F(CDlgEditDescTest, ALongTextScrollsInTheOneLineEdit)
{
    const QString text = QStringLiteral("A long description of the section, ").repeated(20) + QStringLiteral("END");
    show(text);
    CEditH& edit = dialog.Edit();
    const QFontMetrics metrics(edit.font());
    // one line, far narrower than the text, yet wide enough for a sentence
    EXPECT_LT(edit.height(), 3 * metrics.height());
    EXPECT_LT(edit.width(), metrics.horizontalAdvance(text) / 4);
    EXPECT_GT(edit.width(), metrics.horizontalAdvance(QStringLiteral("A long description of the section, ")));
    EXPECT_EQ(dialog.size(), dialog.sizeHint());

    // the end of the text comes into view, its caret inside the box
    QTest::keyClick(&edit, Qt::Key_End);
    EXPECT_EQ(edit.cursorPosition(), text.size());
    const QRect caret = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_LE(caret.right(), edit.width());
    EXPECT_GE(caret.left(), 0);
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&dialog.OkButton(), Qt::Key_Return);
    EXPECT_EQ(dialog.GetText(), text) << "the whole text, no line break added";
}

} // namespace
