#pragma once

#include "app/DocumentView.h"
#include "sections/base/widgets/CBaseView.h"
#include "sections/base/widgets/CSectionGrid.h"
#include "sections/base/widgets/FormHeader.h"

#include <QWidget>

class CEditH;
class CFiltri;
class CZEFDoc;
class QPushButton;

// The form view of the sections whose options are plain accessory choices: filters, junction,
// inspection and UV-lamp sections (and, derived, plenums, humidifiers and the silencer). Around
// the accessory grid it shows the section length and, for filters, a variant line, a five-line
// summary in the title label and the block of filter data typed by hand, shown when the filter's
// model option asks for them. Controls carry their dialog control id as object name.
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
        IDC_VARIANT = 1010,
        IDC_PRESSURE_DROP = 1018,
        IDC_PRICE = 1020,
        IDC_EFFICIENCY = 1021,
        IDC_BAG_LENGTH = 1026,
        IDC_ENERGY_CLASS = 1027,
        IDC_FINAL_PRESSURE_DROP = 1081,
        IDC_LENGTH_CAPTION = FormHeader::IDC_LENGTH_CAPTION,
        IDC_FINAL_PRESSURE_DROP_CAPTION = 1084,
        IDC_PRICE_CAPTION = 1085,
        IDC_EFFICIENCY_CAPTION = 1086,
        IDC_BAG_LENGTH_CAPTION = 1087,
        IDC_ENERGY_CLASS_CAPTION = 1088,
        IDC_TITLE = FormHeader::IDC_TITLE,
        IDC_VIEW = FormHeader::IDC_VIEW,
        IDC_PRESSURE_DROP_CAPTION = 1280,
        IDC_CALCULATE = 1286,
        IDC_POCKETS = 1290,
        IDC_POCKETS_CAPTION = 1291,
    };
    static constexpr int kValueColumnWidth = 400;
    // the profile value Options\"Uso interno" from which the filter price can be typed
    static constexpr int kPriceEntryLevel = 10;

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
    // "Calcola": the manual filter data are taken as the section's calculation.
    void OnCalculate();
    // The filter's five summary lines into the title label; nothing for other sections.
    void UpdateFilterSummary();

protected:
    // Runs once, at the end of the initial update or at the first activation before it.
    virtual void OnFirstActivate();

    void showEvent(QShowEvent* event) override;

    CZEFDoc* Document() const { return m_pDocument; }

private:
    void LayOutDialog132();
    // the section as a filter (types 9 to 14), else null
    CFiltri* Filter() const;
    // the filter's variant line of dialog 132, null on forms without it
    QWidget* VariantLine() const;
    void ShowVariantLine();
    void ShowManualBlock(bool show);
    // the filter size and second value from the chosen options of a filter section
    void SetFilterCriteria();
    void OnValueEditChanged();

    CZEFDoc* m_pDocument;
    int m_nDialogId;
    CSectionGrid m_grid;
    bool m_bActivated = false;
};
