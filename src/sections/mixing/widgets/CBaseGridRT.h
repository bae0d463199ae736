#pragma once

#include "app/DocumentView.h"
#include "controls/CEditHNum.h"
#include "sections/base/widgets/CBaseView.h"
#include "sections/base/widgets/CSectionGrid.h"
#include "sections/base/widgets/FormHeader.h"

#include <QWidget>

#include <optional>

class CCamereMiscela;
class CZEFDoc;

// The page of a mixing chamber (types 6, 7 and 8) and of its damper parts in the chamber's
// tabbed view: the accessory grid with the rules that tie the chamber's choices to one another,
// the section length, the chamber's air flow and the unit's vertical execution. Made by class
// name (SectionViewClasses); controls carry their dialog control id as object name.
class CBaseGridRT : public QWidget, public CBaseView, public DocumentView
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CBaseGridRT";
    static constexpr int kDialogId = 210;
    enum ControlId {
        IDC_GRID = FormHeader::IDC_GRID,
        IDC_LENGTH = FormHeader::IDC_LENGTH,
        IDC_AIR_FLOW = 1010,
        IDC_LENGTH_CAPTION = FormHeader::IDC_LENGTH_CAPTION,
        IDC_AIR_FLOW_CAPTION = 1083,
        IDC_TITLE = FormHeader::IDC_TITLE,
        IDC_VIEW = FormHeader::IDC_VIEW,
        IDC_VERTICAL = 1163,
    };
    // the tab of the chamber's tabbed view whose page follows this one's vertical execution
    static constexpr int kLinkedTab = 2;

    // Makes the class known to SectionViewClasses under kClassName.
    static void RegisterViewClass();

    // The document may be null.
    explicit CBaseGridRT(CZEFDoc* document, QWidget* parent = nullptr);
    ~CBaseGridRT() override;

    CSectionGrid& Grid() { return m_grid; }
    QWidget* Control(int id) const;
    bool IsActivated() const { return m_bActivated; }
    bool NeedsRefresh() const { return m_bNeedsRefresh; }

    void OnInitialUpdate() override;
    // the user chose a value in row of the grid
    void OnGridValueChanged(int row, int parameter) override;
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;
    void OnActivateView(bool activate);
    // Controls to section (save) or section to controls; the grid rows go with them. False when
    // the air flow field holds a flow outside the chamber's limits or no number (a message says
    // which, and the field shows the chamber's flow again).
    bool UpdateData(bool save) override;
    // the vertical-execution check box was clicked
    void OnVerticalExecution();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LayOutDialog210();
    // the section as a mixing chamber, else null
    CCamereMiscela* Chamber() const;
    // a key typed in the air flow field
    void OnAirFlowChanged();
    // the air flow field left or confirmed
    void OnAirFlowEntered();
    // the air flow field's flow into the chamber, refused with a message outside its limits
    bool TakeAirFlow(CCamereMiscela& chamber);
    // the fans chosen again against the chamber's new drop, the unit's price gone
    void ReselectFans(const CCamereMiscela& chamber);

    CZEFDoc* m_pDocument;
    bool m_bNeedsRefresh = false;
    CEditHNum m_airFlow;
    // the chamber's flow before the user began typing another, while one is being typed
    std::optional<double> m_flowBeforeTyping;
    bool m_bActivated = false;
    CSectionGrid m_grid;
};
