/*
 * Fills in the import dialog and accepts it, checking that the path loses its surrounding blanks
 * while the number, apostrophe included, is taken as typed.
 */
#include "offer/widgets/CDlgImportOfferta.h"

#include <gtest/gtest.h>

#include <QLineEdit>

TEST(ImportDialogTest, OkTakesTheFileAndTheNumber)
{
    CDlgImportOfferta dialog;
    ASSERT_TRUE(dialog.OnInitDialog());
    dialog.findChild<QLineEdit*>(QStringLiteral("File"))->setText(QStringLiteral(" /in/anna2024-7.txp "));
    dialog.findChild<QLineEdit*>(QStringLiteral("Number"))->setText(QStringLiteral("O'8"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_strFilePath, QStringLiteral("/in/anna2024-7.txp"));
    EXPECT_EQ(dialog.m_strProgrs, QStringLiteral("O'8"));
    // No field was set for this one; it is the value the dialog gives by itself.
    EXPECT_EQ(dialog.m_nIdAgenzia, 1);
}
