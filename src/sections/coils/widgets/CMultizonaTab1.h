#pragma once

#include "sections/base/widgets/CBaseGrid.h"

// The multi-zone section's own page (dialog 199) in its tab view: the accessory grid and the title
// label. The number of outlets with its two captions stays hidden, as does the dialog's pair of
// buttons, which have nothing to do in a page.
class CMultizonaTab1 : public CBaseGrid
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CMultizonaTab1";
    static constexpr int kDialogId = 199;
    enum ControlId {
        IDC_OUTLETS = 1009,
        IDC_TITLE = 1062,
        IDC_OUTLETS_CAPTION = 1063,
        IDC_OUTLETS_LIMIT = 1064,
        IDC_GRID = 10101,
        IDOK = 1,
        IDCANCEL = 2,
    };

    explicit CMultizonaTab1(CZEFDoc* document, QWidget* parent = nullptr);

    // The grid as the silencer's form sets it up, the title dark blue and plain.
    void OnInitialUpdate() override;
    // The grid takes the section's rows afresh and every control shows the section.
    void LoadPage();
    // towards the section the grid's rows and the outlets; towards the controls the outlets and
    // the chosen values
    bool UpdateData(bool save) override;
    // hint 3 saves the controls into the section, hint 4 shows the section again
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;
    // a chosen value is the section's: the main window recomputes the unit
    void OnGridValueChanged(int row, int parameter) override;

private:
    void LayOutDialog199();
};
