/*
 * Runs a find-and-replace dialog over a grid window, leaving the searching and replacing to the
 * window's GridCore. The widgets hold the search state: each command reads the texts and options
 * afresh, so edits between two clicks take effect at once. A search starts from the grid's current
 * cell and a hit becomes the new current cell, which is how repeated Find Next clicks advance.
 * Replace ends in the same search.
 */
#include "platform/grid/widgets/GridFindDialog.h"

#include "platform/grid/GridCore.h"
#include "platform/grid/widgets/CGenGridWnd.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The grid is also the Qt parent, so the dialog is destroyed with it and m_grid needs no null
// check.
GridFindDialog::GridFindDialog(CGenGridWnd* grid)
    : QDialog(grid)
    , m_grid(grid)
    , m_findText(new QLineEdit(this))
    , m_replaceLabel(new QLabel(platform::uiText(908101, QStringLiteral("Re&place with:")), this))
    , m_replaceText(new QLineEdit(this))
    , m_matchCase(new QCheckBox(platform::uiText(908102, QStringLiteral("Match &case")), this))
    , m_wholeCell(new QCheckBox(platform::uiText(908103, QStringLiteral("Match &whole cell")), this))
    , m_up(new QRadioButton(platform::uiText(908104, QStringLiteral("&Up")), this))
    , m_findNext(new QPushButton(platform::uiText(908105, QStringLiteral("&Find Next")), this))
    , m_replace(new QPushButton(platform::uiText(908106, QStringLiteral("&Replace")), this))
    , m_replaceAll(new QPushButton(platform::uiText(908107, QStringLiteral("Replace &All")), this))
{
    auto* findLabel = new QLabel(platform::uiText(908108, QStringLiteral("Fi&nd what:")), this);
    findLabel->setBuddy(m_findText);
    m_replaceLabel->setBuddy(m_replaceText);

    auto* direction = new QGroupBox(platform::uiText(908109, QStringLiteral("Direction")), this);
    auto* down = new QRadioButton(platform::uiText(908110, QStringLiteral("&Down")), direction);
    down->setChecked(true);
    // Adding m_up to this layout reparents it from the dialog to the group box. Both radio buttons
    // then share a parent, which makes them exclude each other; Down needs no member because an
    // unchecked m_up means down.
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(m_up);
    directionLayout->addWidget(down);

    auto* fields = new QGridLayout;
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(m_findText, 0, 1);
    fields->addWidget(m_replaceLabel, 1, 0);
    fields->addWidget(m_replaceText, 1, 1);
    fields->addWidget(m_matchCase, 2, 0, 1, 2);
    fields->addWidget(m_wholeCell, 3, 0, 1, 2);
    fields->addWidget(direction, 4, 0, 1, 2);

    auto* close = new QPushButton(platform::uiText(908111, QStringLiteral("Close")), this);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_findNext, m_replace, m_replaceAll, close})
        buttons->addWidget(button);
    buttons->addStretch();
    // Enter in a text field presses this button.
    m_findNext->setDefault(true);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(m_findNext, &QPushButton::clicked, this, &GridFindDialog::FindNext);
    connect(m_replace, &QPushButton::clicked, this, &GridFindDialog::Replace);
    connect(m_replaceAll, &QPushButton::clicked, this, &GridFindDialog::ReplaceAll);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_findText, &QLineEdit::textChanged, this, &GridFindDialog::UpdateButtons);
    // Must come after all widgets exist: it hides the replace part and, through UpdateButtons,
    // disables the commands while the find text is empty.
    SetFindOnly(true);
}

void GridFindDialog::SetFindOnly(bool findOnly)
{
    m_findOnly = findOnly;
    setWindowTitle(findOnly ? platform::uiText(908112, QStringLiteral("Find")) : platform::uiText(908113, QStringLiteral("Replace")));
    for (QWidget* widget : {static_cast<QWidget*>(m_replaceLabel), static_cast<QWidget*>(m_replaceText),
                            static_cast<QWidget*>(m_replace), static_cast<QWidget*>(m_replaceAll)})
        widget->setVisible(!findOnly);
    UpdateButtons();
}

void GridFindDialog::SetFindText(const QString& text)
{
    // A changed text emits textChanged, so the buttons are updated here without a direct call.
    m_findText->setText(text);
}

void GridFindDialog::SetReplaceText(const QString& text)
{
    m_replaceText->setText(text);
}

GridFindOptions GridFindDialog::ReadOptions() const
{
    GridFindOptions options;
    options.matchCase = m_matchCase->isChecked();
    options.wholeCell = m_wholeCell->isChecked();
    options.backward = m_up->isChecked();
    return options;
}

void GridFindDialog::UpdateButtons()
{
    // Only the find text counts. An empty replacement is accepted, and Replace then passes an
    // empty string to the grid.
    const bool hasText = !m_findText->text().isEmpty();
    m_findNext->setEnabled(hasText);
    m_replace->setEnabled(hasText);
    m_replaceAll->setEnabled(hasText);
}

bool GridFindDialog::FindNext()
{
    GridCore& grid = m_grid->Grid();
    // The result of GetCurrentCell is not checked, unlike in Replace: a search without a current
    // cell is still made, from whatever row and col hold after the call.
    int row = 0;
    int col = 0;
    grid.GetCurrentCell(row, col);
    if (!grid.FindText(m_findText->text(), ReadOptions(), row, col)) {
        ReportNotFound();
        return false;
    }
    // FindText has overwritten row and col with the hit; CellIndex turns these grid coordinates
    // into the model index the view needs.
    const QModelIndex index = grid.CellIndex(row, col);
    m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index);
    return true;
}

bool GridFindDialog::Replace()
{
    GridCore& grid = m_grid->Grid();
    int row = 0;
    int col = 0;
    // The returned value tells whether a further cell was found, not whether this one was changed.
    // With no current cell the replacement is skipped and only the search runs.
    if (grid.GetCurrentCell(row, col))
        grid.ReplaceInCell(row, col, m_findText->text(), m_replaceText->text(), ReadOptions());
    return FindNext();
}

int GridFindDialog::ReplaceAll()
{
    const int replaced = m_grid->Grid().ReplaceAll(m_findText->text(), m_replaceText->text(),
                                                   ReadOptions());
    if (replaced == 0)
        ReportNotFound();
    return replaced;
}

void GridFindDialog::ReportNotFound()
{
    // A translated text has to keep %1, where the search text goes. The caption follows the mode,
    // Find or Replace.
    platform::showMessage(platform::uiText(908114, QStringLiteral("Cannot find \"%1\"")).arg(m_findText->text()),
                          windowTitle(), platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
}
