/*
 * Stands in for the fan form when a FanSelection runs in a test. One object plays both the host
 * and its accessory rows: form calls are stored in public fields for the test to read, while
 * accessory values pass through to the section, so the selection reads back what it wrote.
 */
#pragma once

#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanAccessoryRules.h"
#include "sections/fans/FanSelection.h"

#include <QList>
#include <QMap>
#include <QSet>

// The fan form as the selection sees it: what it writes is recorded, accessory values go to the
// section as the grid's do.
class RecordingFanHost : public FanSelectionHost, public FanAccessoryRows
{
public:
    static constexpr int kEfficiencyKind = 54;

    explicit RecordingFanHost(CVentMandata& fan) : m_fan(fan) {}

    FanAccessoryRows& AccessoryRows() override { return *this; }
    void SetControlText(int control, const QString& text) override { texts[control] = text; }
    void ShowControl(int control, bool shown) override { visible[control] = shown; }
    // Ignores its arguments and stores the error of that moment, so the list shows whether the
    // error was set before the title.
    void UpdateTitleLabel(qint16, bool) override { titles.append(m_fan.GetCalcError()); }
    void SectionToControls() override { ++transfers; }
    bool ControlsToSection() override
    {
        ++readBacks;
        return true;
    }
    void EnableMainWindow(bool enabled) override { mainWindowEnabled = enabled; }
    void SetSearchBusy(bool busy) override { searchBusy = busy; }

    void Enable(int kind) override { disabled.remove(kind); }
    void Disable(int kind) override { disabled.insert(kind); }
    void Set(int kind, int value) override
    {
        // Values a test sets on the section directly bypass this method and leave efficiencyWrites
        // unchanged.
        m_fan.SetAccessoryValue(kind, value);
        if (kind == kEfficiencyKind)
            efficiencyWrites.append(value);
    }
    bool IsDisabled(int kind) const override { return disabled.contains(kind); }
    int Value(int kind) const override { return m_fan.GetAccessoryValue(kind); }

    QMap<int, QString> texts;
    QMap<int, bool> visible;
    QSet<int> disabled;
    QList<int> titles;         // the section's error at each title update
    int transfers = 0;
    int readBacks = 0;
    bool mainWindowEnabled = true;
    bool searchBusy = false;
    QList<int> efficiencyWrites;

private:
    CVentMandata& m_fan;
};
