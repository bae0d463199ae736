#pragma once

#include "offer/widgets/TreatmentPage.h"

// The summer page of the air treatment sheet: outdoor and recirculated air, the mixture, the
// outlets wanted of the cooling and the post-heating coil, the air leaving the unit, and the
// options of heat recovery and post-heating. With two heating coils in a row whose second one
// heats after the first, the post-heating row is that second coil's summer outlet.
class CDlgTratPage2 : public TreatmentPage
{
    Q_OBJECT
public:
    CDlgTratPage2(COffer& offer, CZEFDoc& document, QWidget* parent = nullptr);

    void OnInitDialog() override;
    void OnSetActive() override;
    // the sheet was brought back to the front: the unit's sections may have changed
    void OnSheetActivated();

    void OnReset();
    // The mixture again from the outdoor and the recirculated air; the rest only for a unit that
    // has something to calculate in summer (a cooling coil, a post-heating coil or a heat
    // recovery).
    void OnCalculate();

    bool EditsSummerPostHeating() const { return m_bSummerPostHeating; }
    bool CanCalculate() const { return m_bCanCalculate; }

protected:
    double& Value(int id) override;
    Flag CheckFlag(int id) override;
    void OnFlowsBalanced() override;

private:
    void EvaluateSummerPostHeating();
    void OnSizePostHeaterClicked();
    void OnCheckPostHeaterClicked();
    // the post-heating outlet is the user's to give
    void EnablePostHeatingOutlet();
    // the mixture row, worked out anew, where the unit mixes
    void ShowMixture();

    bool m_bSummerPostHeating = false;
    bool m_bCanCalculate = false;
    bool m_bHasPostHeating = false;
};
