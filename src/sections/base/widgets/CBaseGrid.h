#pragma once

#include "app/DocumentView.h"
#include "platform/values/ColorRef.h"
#include "sections/base/widgets/CBaseView.h"
#include "sections/base/widgets/CSectionGrid.h"
#include "sections/base/widgets/FormHeader.h"

#include <QWidget>

class CZEFDoc;

// The form view of the sections whose options are plain accessory choices: junction, inspection
// and UV-lamp sections (and, derived, filters, plenums, humidifiers and the silencer). Beside the
// accessory grid it shows the section length and the title label. Controls carry their dialog
// control id as object name.
//
// The creator sets m_pSect and m_nTypeCode, then runs OnInitialUpdate. The view follows the
// document's update hints from construction until it is destroyed.
class CBaseGrid : public QWidget, public CBaseView, public DocumentView
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CBaseGrid";
    static constexpr int kDialogId = 132;
    // Control ids of dialog 132.
    enum ControlId {
        IDC_GRID = FormHeader::IDC_GRID,
        IDC_LENGTH = FormHeader::IDC_LENGTH,
        IDC_LENGTH_CAPTION = FormHeader::IDC_LENGTH_CAPTION,
        IDC_TITLE = FormHeader::IDC_TITLE,
        IDC_VIEW = FormHeader::IDC_VIEW,
    };
    static constexpr int kValueColumnWidth = 400;
    // the title's dark red
    static constexpr quint32 kTitleColor = colorRefFromRgb(128, 0, 0);

    // Dialog 132 is laid out here; a derived view with a dialog of its own lays out its controls
    // itself, with the same ids for the controls it shares. The document may be null.
    explicit CBaseGrid(CZEFDoc* document, int dialogId = kDialogId, QWidget* parent = nullptr);
    ~CBaseGrid() override;

    int DialogId() const { return m_nDialogId; }
    CSectionGrid& Grid() { return m_grid; }
    // the control of that id, null when the dialog has none
    QWidget* Control(int id) const;
    bool IsActivated() const { return m_bActivated; }

    void OnInitialUpdate() override;
    // the user chose a value in row of the grid; parameter is the grid's column (0 a check box)
    void OnGridValueChanged(int row, int parameter) override;
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;
    // the frame made the view the active one (or another view)
    void OnActivateView(bool activate);
    // Controls to section (save) or section to controls; the grid rows go with them.
    bool UpdateData(bool save) override;

protected:
    // Runs once, at the end of the initial update or at the first activation before it.
    virtual void OnFirstActivate();
    // The user chose the value of an accessory kind in the grid: after the unit's price is reset,
    // before the controls are written from the section. The base has nothing more to do.
    virtual void OnAccessoryChosen(int kind, int value);

    void showEvent(QShowEvent* event) override;

    CZEFDoc* Document() const { return m_pDocument; }

private:
    void LayOutDialog132();

    CZEFDoc* m_pDocument;
    int m_nDialogId;
    CSectionGrid m_grid;
    bool m_bActivated = false;
};
