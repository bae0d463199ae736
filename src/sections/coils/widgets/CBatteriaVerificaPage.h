#pragma once

#include "app/DocumentView.h"
#include "sections/base/widgets/CBaseView.h"
#include "sections/coils/CoilCalculation.h"

#include <QWidget>

class CBatteriaSect;
class CZEFDoc;

// The check page of a rated water coil on form 309, the second tab of the coil's tab view: the
// check inlet air, the value asked for in one of three modes and the fluid inlet go in; the coil
// is rated again (CoilCheck) and the delivered capacity, the outlet air and the fluid come out, the
// outlet temperature red while the coil falls short. Controls carry their control id as object
// name. The page borrows the coil and follows the document's update hints from construction until
// it is destroyed.
class CBatteriaVerificaPage : public QWidget, public CBaseView, public DocumentView
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CBatteriaVerificaPage";
    static constexpr int kFormId = 309;
    enum ControlId {
        IDC_INLET_TEMP = 1009,
        IDC_INLET_HUMIDITY = 1010,
        IDC_TARGET = 1011,
        IDC_FLUID_INLET_TEMP = 1013,
        IDC_MODE = 1029,
        IDC_CALCULATE = 1045,
        IDC_DESIGNATION = 1046,
        IDC_OUTLET_TEMP = 1052,
        IDC_FLUID_INLET_SHOWN = 1053,
        IDC_CAPACITY_KCALH = 1067,
        IDC_CAPACITY_KW = 1068,
        IDC_FLUID_FLOW = 1108,
        IDC_OUTLET_HUMIDITY = 1144,
        IDC_FLUID_OUTLET_TEMP = 1146,
        IDC_PRINT_CHECK = 1208,
        // captions
        IDC_COIL_CAPTION = 1033,
        IDC_INLET_AIR_CAPTION = 1030,
        IDC_FLUID_INLET_CAPTION = 1032,
        IDC_CAPACITY_CAPTION = 1207,
        IDC_FLUID_CAPTION = 1206,
    };
    static constexpr int kModeTexts[] = {47230, 47240, 47250};

    explicit CBatteriaVerificaPage(CZEFDoc* document, QWidget* parent = nullptr);
    ~CBatteriaVerificaPage() override;

    QWidget* Control(int id) const;

    // The captions, the designation's colours and the mode list (the outlet temperature).
    void OnInitialUpdate() override;
    // The controls from the coil (false) or the coil from the controls (true); a post-heating
    // coil shares the value asked for with the offer. The results are written either way.
    bool UpdateData(bool save) override;
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;
    // The tab is left: the page's values into the coil.
    void OnTabPageLeaving() override;
    // The tab became the active one: the check inlet again, then the check of a complete coil.
    void OnTabPageActivated() override;
    void OnPaneViewShown(int code) override;

    // "Calcola": the page's values into the coil, then the check.
    void OnCalculate();
    // The check inlet from the offer's air treatment, then the check.
    void RefreshInletAir();

    // The coil library in the program; tests give a scripted one.
    void SetRateFunction(CoilRateFunction rate) { m_rate = std::move(rate); }

private:
    void LayOutForm309();
    CBatteriaSect* Coil() const;
    // Hints 4 and 1087: the tab view's pages first while the offer loads, then a page beside the
    // coil's form refreshes its inlet and checks.
    void Refresh();
    void ShowResults(const CBatteriaSect& coil);

    CZEFDoc* m_pDocument;
    CoilRateFunction m_rate;
};
