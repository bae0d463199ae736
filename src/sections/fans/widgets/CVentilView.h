#pragma once

#include "app/DocumentView.h"
#include "platform/grid/widgets/CGenGridWnd.h"
#include "platform/uikit/WaitCursor.h"
#include "sections/base/widgets/CBaseView.h"
#include "sections/base/widgets/CSectionGrid.h"
#include "sections/fans/FanAccessoryRules.h"
#include "sections/fans/FanSelection.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CDAOCombo;
class CVentMandata;
class CZEFDoc;
class QAbstractButton;
class QPushButton;

// The form of the fan section (type 21) on dialog 173: the duty, the motor technology, the
// number of fans of a fan wall, the accessory grid and the grid of the fans the search found.
// Ticking a fan chooses it for the section. The logic is FanSelection's; the view shows what it
// writes and passes the user's choices on. It never owns the section.
class CVentilView : public QWidget, public CBaseView, public DocumentView, private FanSelectionHost
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CVentilView";
    static constexpr int kDialogId = 173;
    enum ControlId {
        IDC_SEARCH = 3,
        IDC_MARGIN = 1009,
        IDC_FLOW = 1010,
        IDC_MAKER = 1015,
        IDC_POLE_TYPE = 1016,
        IDC_TECHNOLOGY = 1027,
        IDC_STATIC_CAPTION = 1058,
        IDC_TEMPERATURE_CAPTION = 1059,
        IDC_ALTITUDE_CAPTION = 1060,
        IDC_USEFUL_PRESSURE_CAPTION = 1062,
        IDC_INTERNAL_DROP_CAPTION = 1063,
        IDC_EXTRA_PRESSURE_CAPTION = 1065,
        IDC_USEFUL_PRESSURE = 1119,
        IDC_EXTRA_PRESSURE = 1120,
        IDC_TEMPERATURE = 1121,
        IDC_ALTITUDE = 1122,
        IDC_CANDIDATES = 1129,
        IDC_MARGIN_CAPTION = 1131,
        IDC_POLE_TYPE_CAPTION = 1133,
        IDC_MOTOR_TEXT = FanSelection::kMotorTextControl,
        IDC_INTERNAL_DROP = FanSelection::kInternalDropControl,
        IDC_TITLE = 1187,
        IDC_FLOW_CAPTION = 1188,
        IDC_OPERATING_CAPTION = 1189,
        IDC_MAXIMUM_CAPTION = 1190,
        IDC_GRAPH = 1223,
        IDC_INVERT = 1250,
        IDC_OPERATING_FREQUENCY = 1261,
        IDC_MAXIMUM_FREQUENCY = 1262,
        IDC_MAXIMUM_UNIT = 1277,
        IDC_OPERATING_UNIT = 1278,
        IDC_SUPPLY_TEXT = FanSelection::kSupplyTextControl,
        IDC_FAN_COUNT_CAPTION = 1283,
        IDC_FAN_COUNT = 1284,
        IDC_ARRAY_INPUT = FanSelection::kArrayInputTextControl,
        IDC_ACCESSORIES = 10101,
    };
    // the profile section of the candidate grid's column widths
    static constexpr const char* kWidthSection = "Ventilatore";
    static constexpr int kDefaultColumnWidth = 50;

    // The fan curve dialog, installed by the window that provides it; the view opens it for a
    // complete section. Without one the "Graph" button stays disabled.
    using GraphOpener = std::function<void(CVentMandata& fan)>;
    static GraphOpener SetGraphOpener(GraphOpener opener);

    // The grid of the fans found: a tick in column 1 chooses that row's fan.
    class CGXGridWndVent : public CGenGridWnd
    {
    public:
        explicit CGXGridWndVent(CVentilView& view);
        // the user ticked or cleared the box of a cell
        void OnCheckBoxClicked(int row, int col);

    protected:
        bool OnLButtonDblClkRowCol(int row, int col) override;
        void OnClickedButtonRowCol(int row, int col) override;
        void GetStyleRowCol(int row, int col, GridStyle& style) const override;

    private:
        CVentilView& m_view;
    };

    explicit CVentilView(CZEFDoc* document, QWidget* parent = nullptr);
    ~CVentilView() override;

    CSectionGrid& Grid() { return m_grid; }
    CGXGridWndVent& CandidateGrid() { return m_candidates; }
    // the control of that id, null when the dialog has none
    QWidget* Control(int id) const;
    // the form's logic; null before the initial update
    FanSelection* Selection() { return m_selection.get(); }

    void OnInitialUpdate() override;
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;
    bool UpdateData(bool save) override;
    void OnGridValueChanged(int row, int parameter) override;

    // the handlers of the form's controls
    void SearchFans();
    // Select: the search, and why it could not run when a section of the air path lacks its drop
    void OnSelectClicked();
    void OnGraph();
    void OnInvertFan();
    void OnMotorTypeChanged();
    void OnMotorTechnologyChanged();
    void OnFanCountChanged();
    void OnAccessoryRowChanged(int row);
    // a candidate row was ticked: its fan becomes the section's
    void OnFanRowChosen(int candidateIndex, int row);
    void OnUpdateTitle(qint16 mode, bool highlight) { UpdateTitleLabel(mode, highlight); }

private:
    // FanSelectionHost
    FanAccessoryRows& AccessoryRows() override { return m_accessoryRows; }
    void SetControlText(int control, const QString& text) override;
    void ShowControl(int control, bool shown) override;
    void UpdateTitleLabel(qint16 mode, bool highlight) override { CBaseView::UpdateTitleLabel(mode, highlight); }
    void SectionToControls() override { UpdateData(false); }
    bool ControlsToSection() override { return UpdateData(true); }
    void EnableMainWindow(bool enabled) override;
    void SetSearchBusy(bool busy) override;

    void LayOutDialog173();
    void ConnectControls();
    void SetupCandidateGrid();
    // a duty field shows a value the section does not hold yet
    bool DutyTyped() const;
    void FillCombosAndLabels();
    // the captions, buttons, pole types and candidate headings in the interface language
    void TranslateCaptions();
    void FillFanCountCombo();
    void ShowCandidateRows();
    void ApplyAccessoryRules(bool initial);
    // the air side worked out again, then the search (which works out the drop)
    void ReSearch(bool enableSearchButton);
    // whether a change elsewhere in the unit, told by the fan re-selection hint, concerns this fan
    bool ConcernsThisFan(const UpdateHint* object) const;
    // the widths of the candidate grid's columns into the profile
    void OnDestroy();
    CVentMandata* Fan() const;
    bool OfferLoading() const;
    int FanCount() const;
    void TellDocument(int hint);

    CZEFDoc* m_pDocument;
    CSectionGrid m_grid;
    AccessoryModelFanRows m_accessoryRows;
    CGXGridWndVent m_candidates;
    std::unique_ptr<FanSelection> m_selection;
    std::optional<platform::WaitCursor> m_waitCursor;
    CDAOCombo* m_poleType;
    CDAOCombo* m_maker;
    CDAOCombo* m_technology;
    CDAOCombo* m_fanCount;
    // Enter ends the edit too: the search it ran is not run again for the same edit
    bool m_bSearchedOnEnter = false;
};
