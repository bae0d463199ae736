#pragma once

#include "sections/fans/FanAccessoryRules.h"
#include "sections/fans/FanSelection.h"

#include <QSet>

class CVentMandata;

// The fan form as its selection sees it, where no form is open (a unit opened without windows):
// the accessory rows are the section's own choices, with the locks the rules set; what a form
// would show is dropped.
class FanFormStandIn : public FanSelectionHost, public FanAccessoryRows
{
public:
    explicit FanFormStandIn(CVentMandata& fan) : m_fan(fan) {}

    FanAccessoryRows& AccessoryRows() override { return *this; }
    void SetControlText(int, const QString&) override {}
    void ShowControl(int, bool) override {}
    void UpdateTitleLabel(qint16, bool) override {}
    void SectionToControls() override {}
    bool ControlsToSection() override { return true; }
    void EnableMainWindow(bool) override {}
    void SetSearchBusy(bool) override {}

    void Enable(int kind) override { m_disabled.remove(kind); }
    void Disable(int kind) override { m_disabled.insert(kind); }
    void Set(int kind, int value) override;
    bool IsDisabled(int kind) const override { return m_disabled.contains(kind); }
    int Value(int kind) const override;

private:
    CVentMandata& m_fan;
    QSet<int> m_disabled;
};
