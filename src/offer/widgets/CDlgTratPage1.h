#pragma once

#include "offer/widgets/TreatmentPage.h"

// The winter page of the air treatment sheet: outdoor and recirculated air, the mixture the
// coils take in, the outlets wanted of the heating coils, the humidification and the post-heating
// coil, the air leaving the unit, and the options of heat recovery and post-heating.
class CDlgTratPage1 : public TreatmentPage
{
    Q_OBJECT
public:
    CDlgTratPage1(COffer& offer, CZEFDoc& document, QWidget* parent = nullptr);

    void OnInitDialog() override;
    void OnSetActive() override;

    // "Reset": the offer's treatment defaults
    void OnReset();
    // "Calculate": the computed values reset, the coil inlets mixed again, the views refreshed,
    // the fans selected again
    void OnCalculate();
    // Another unit was loaded: the controls its sections call for, with the offer's values.
    void FollowUnit();

protected:
    double& Value(int id) override;
    Flag CheckFlag(int id) override;
    void OnFlowsBalanced() override;

private:
    // which controls the unit's sections call for
    void UpdateState();
    void OnSizePostHeaterClicked();
    void OnCheckCoolingCoilClicked();
    // the recirculated-air edits while there is recirculated air
    void EnableRecirculation();
    // the mixture row, worked out anew, where the unit mixes
    void ShowMixture();

    int m_nActivations = 0;
};
