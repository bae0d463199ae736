#pragma once

#include "platform/grid/widgets/CGenGridWnd.h"

#include <QList>
#include <QString>
#include <QStringList>

// The result grid of the heat recovery selection forms: one row per accepted exchanger in the
// order the selection keeps, a check box in column 1 that chooses the row's exchanger and the
// result's index in column 8. The thermal efficiency column shows dark red below the ecodesign
// minimum, else navy. The column widths come from the profile and go back there when the grid
// is destroyed.
class CGXGridWndRec : public CGenGridWnd
{
    Q_OBJECT
public:
    static constexpr int kChosenColumn = 1;
    static constexpr int kIndexColumn = 8;

    struct Layout
    {
        QString widthSection;       // the profile section of the column widths
        QStringList headers;        // columns 1 to n
        QList<int> hiddenColumns;
        QList<int> zeroWidthColumns;
        int efficiencyColumn = 0;
        bool doubleHeaderHeight = false;
    };

    explicit CGXGridWndRec(QWidget* parent = nullptr);
    ~CGXGridWndRec() override;

    // The grid without rows, its columns, headers and widths.
    void SetUpColumns(const Layout& layout);
    // the headers of columns 1 to n (a change of the interface language)
    void SetHeaders(const QStringList& headers);
    // The rows in their order, the texts of columns 1 to n each; none ticked.
    void SetRows(const QList<QStringList>& rows);
    // A grid number: rounded to the decimals, then written in the interface language's form
    // (TypedNumberText), without trailing zeros.
    static QString Number(double value, int decimals);
    // Ticks the row of that result index alone; its row number, 0 when no row has the index.
    int TickResult(int index);
    // the result index of a row
    int ResultIndex(int row) const;
    void SaveColumnWidths() const;

signals:
    // The user ticked a row: its result index is to be chosen.
    void modelChosen(int index);

protected:
    // the rows keep the selection's order
    bool OnLButtonDblClkRowCol(int row, int col) override;
    void OnClickedButtonRowCol(int row, int col) override;
    void GetStyleRowCol(int row, int col, GridStyle& style) const override;

private:
    QString m_widthSection;
    int m_efficiencyColumn = 0;
};
