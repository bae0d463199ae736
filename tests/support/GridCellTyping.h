#pragma once

#include "platform/grid/GridCore.h"
#include "platform/grid/widgets/CGenGridWnd.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

// Types into a cell of a grid window as a user does: the cell, F2, the text, Enter.
inline void TypeIntoGridCell(CGenGridWnd& grid, int row, int col, const QString& text)
{
    grid.setFocus();
    grid.Grid().SetCurrentCell(row, col);
    QTest::keyClick(&grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor != nullptr && editor != &grid) << "no cell editor opened";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}
