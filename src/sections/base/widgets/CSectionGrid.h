#pragma once

#include "platform/grid/widgets/CGenGridWnd.h"
#include "sections/base/AccessoryRowsModel.h"

#include <functional>

class CBaseSect;

// The accessory grid of a section form: one row per accessory kind, its value chosen from a
// drop-down list or a check box. The rows' behaviour (locks, enable and disable lists, the
// section's records) is the AccessoryRowsModel's; the grid shows it and passes the user's choices
// on. Hidden columns keep the row's kind, kind type, lock flag and the default value's VAL1.
class CSectionGrid : public CGenGridWnd
{
    Q_OBJECT
public:
    enum Column { ValueColumn = 1, KindColumn, KindTypeColumn, LockColumn, Val1Column, SpareColumn };
    static constexpr int kMaxHeight = 304;

    explicit CSectionGrid(QWidget* parent = nullptr);

    AccessoryRowsModel& Rows() { return m_rows; }
    const AccessoryRowsModel& Rows() const { return m_rows; }
    // Borrowed; set before SetupGrid.
    void SetSection(CBaseSect* section) { m_rows.SetSection(section); }
    // the section kind's accessory count
    void SetRowCount(int rows) { m_rows.SetRowCount(rows); }

    // Lays the grid out with the value column at least as wide as given and loads the rows.
    void SetupGrid(int valueColumnWidth);
    // The most room the grid may take on its form, in pixels: past it the grid scrolls. Without
    // it the grid is as wide as its value column and at most kMaxHeight high.
    void SetRoom(QSize pixels) { m_room = pixels; }
    QSize Room() const { return m_room; }
    // the header names the section as it is called now (a fan turns out to be the return fan)
    void ShowSectionName();
    // the rows of the section's type (-1) or of another type from the application's accessory
    // cache
    void LoadAccessoryRows(int catalogueType = -1);
    void LoadAccessoryValues() { m_rows.LoadAccessoryValues(); }
    void ApplyRowValue(int row, bool notify) { m_rows.ApplyRowValue(row, notify); }
    void FormatAllRows() { m_rows.FormatAllRows(); }
    int SetAccessoryValue(int kind, int value) { return m_rows.SetAccessoryValue(kind, value); }
    void LockAccessoryRow(int kind) { m_rows.LockAccessoryRow(kind); }
    void UnlockAccessoryRow(int kind) { m_rows.UnlockAccessoryRow(kind); }
    bool IsAccessoryRowFree(int kind) const { return m_rows.IsAccessoryRowFree(kind); }
    void DisableAccessoryRow(int kind) { m_rows.DisableAccessoryRow(kind); }
    void EnableAccessoryRow(int kind) { m_rows.EnableAccessoryRow(kind); }
    bool IsAccessoryRowDisabled(int kind) const { return m_rows.IsAccessoryRowDisabled(kind); }
    // the header shows the interface text in place of the section's name
    void SetHeaderText(int textNumber);
    // The header and the rows' lists in the interface language, after a change of it; the values
    // chosen stay.
    void Translate();
    // The value chosen in a row, and the row's accessory kind.
    int RowValue(int row) const;
    int RowKind(int row) const;
    // The tip of every cell: its text, also when the text fits the cell.
    QString CellTipText(int row, int col) const;

signals:
    // UM_GRIDVALUECHANGED: the user chose a value; the section already holds it. col is 0 for a
    // check box.
    void gridValueChanged(int row, int col);

protected:
    void OnInitialUpdate() override;
    // no sorting by a header
    bool OnLButtonDblClkRowCol(int row, int col) override;
    void OnClickedButtonRowCol(int row, int col) override;
    void OnModifyCell(int row, int col) override;
    void GetStyleRowCol(int row, int col, GridStyle& style) const override;
    bool viewportEvent(QEvent* event) override;

private:
    void FillRows();
    void ShowRow(int row);
    // the value column as wide as its heading and every choice of its rows, and the window round it
    void FitToTexts();
    // the work's changes fit the grid once, when it is done
    void FittedOnceAfter(const std::function<void()>& work);
    void FitWindow();
    void Choose(int row, int col);

    AccessoryRowsModel m_rows;
    int m_valueColumnWidth = 400;
    QSize m_room;
    int m_headerText = 0; // 0: the header names the section
    bool m_fitHeld = false; // while the grid is built or translated it is fitted once, at the end
};
