#pragma once

#include <QDialog>

class CGenGridWnd;
struct GridFindOptions;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The find-and-replace dialog of a grid window. It stays open beside the grid; Find Next moves
// the grid's current cell to the next cell that shows the text, Replace and Replace All change
// the cells the user could edit. In find-only mode the replace part is hidden.
class GridFindDialog : public QDialog
{
    Q_OBJECT
public:
    explicit GridFindDialog(CGenGridWnd* grid);

    void SetFindOnly(bool findOnly);
    bool IsFindOnly() const { return m_findOnly; }

    void SetFindText(const QString& text);
    void SetReplaceText(const QString& text);
    // true when it found a cell; tells the user when there is none
    bool FindNext();
    // replaces the text in the current cell when it holds it, then finds the next cell
    bool Replace();
    int ReplaceAll();

private:
    GridFindOptions ReadOptions() const;
    void UpdateButtons();
    void ReportNotFound();

    CGenGridWnd* m_grid;
    bool m_findOnly = true;
    QLineEdit* m_findText;
    QLabel* m_replaceLabel;
    QLineEdit* m_replaceText;
    QCheckBox* m_matchCase;
    QCheckBox* m_wholeCell;
    QRadioButton* m_up;
    QPushButton* m_findNext;
    QPushButton* m_replace;
    QPushButton* m_replaceAll;
};
