#include "platform/grid/GridCore.h"
#include "sections/base/widgets/FormTexts.h"
#include "support/ScopedLocale.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QWidget>

// A window's figures written in English take the Italian marks once the language is Italian:
// labels, edits and grid cells alike, digit for digit; words and codes stay.
TEST(FormNumbersLocale, LabelsEditsAndGridCellsTakeTheNewMarks)
{
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    QWidget window;
    auto* result = new QLabel(QStringLiteral("1,234.56"), &window);
    auto* word = new QLabel(QStringLiteral("NR 3 (4.6%)"), &window);
    auto* typed = new QLineEdit(QStringLiteral("-26.04"), &window);
    auto* grid = new GridCore(&window);
    grid->SetRowCount(1);
    grid->SetColCount(3);
    grid->SetValueRange(GridRange(1, 1), QStringLiteral("NPA 560"));
    grid->SetValueRange(GridRange(1, 2), QStringLiteral("77.26"));
    grid->SetValueRange(GridRange(1, 3), QStringLiteral("1055"));
    auto* table = new QTableView(&window);
    table->setModel(grid);

    const ScopedLocale italian("it_IT");
    ShowNumbersInLocale(window, english);

    EXPECT_EQ(result->text(), QStringLiteral("1.234,56"));
    EXPECT_EQ(word->text(), QStringLiteral("NR 3 (4.6%)"));
    EXPECT_EQ(typed->text(), QStringLiteral("-26,04"));
    EXPECT_EQ(grid->GetValueRowCol(1, 1), QStringLiteral("NPA 560"));
    EXPECT_EQ(grid->GetValueRowCol(1, 2), QStringLiteral("77,26"));
    EXPECT_EQ(grid->GetValueRowCol(1, 3), QStringLiteral("1055"));
}
