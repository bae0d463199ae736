#pragma once

#include "controls/CEditHNum.h"
#include "controls/CGrid1.h"
#include "offer/widgets/CSelAHUDlgPage1.h"
#include "offer/widgets/CSelAHUDlgSheet.h"
#include "platform/grid/GridCore.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QString>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

// Answers the size selection once it is open, as a user does: the supply flow typed over the old
// one, "Select", the row of the model code ticked in the list (the first row without a code), OK;
// the design air page is never opened. `accepted` tells whether the sheet closed with OK.
inline void AnswerSizeSelection(int flowM3h, const QString& modelCode, bool& accepted)
{
    accepted = false;
    QTimer::singleShot(0, [flowM3h, modelCode, &accepted] {
        auto* sheet = qobject_cast<CSelAHUDlgSheet*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        // a failed step leaves no sheet open behind it
        const auto closed = qScopeGuard([sheet] {
            if (sheet->isVisible())
                sheet->reject();
        });
        ASSERT_EQ(sheet->Tabs().currentIndex(), 0);
        CSelAHUDlgPage1& page = sheet->Page1();
        QLineEdit& flow = *page.Edit(1009);
        flow.selectAll();
        QTest::keyClicks(&flow, QString::number(flowM3h));
        QTest::mouseClick(&page.SelectButton(), Qt::LeftButton);
        CGrid1& models = page.ModelGrid();
        int row = modelCode.isEmpty() ? 1 : 0;
        for (int r = 1; row == 0 && r <= models.Grid().GetRowCount(); ++r)
            row = models.Grid().GetValueRowCol(r, 2) == modelCode ? r : 0;
        ASSERT_GT(row, 0) << qPrintable(modelCode) << " is not listed at " << flowM3h << " m3/h";
        QTest::mouseClick(models.viewport(), Qt::LeftButton, {},
                          models.visualRect(models.model()->index(row - 1, 0)).center());
        ASSERT_EQ(models.GetCheckedRow(), row);
        sheet->OkButton()->click();
        accepted = sheet->result() == QDialog::Accepted;
    });
}
