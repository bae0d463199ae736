#pragma once

#include "sections/fans/FanAccessoryCodes.h"

#include <initializer_list>

class AccessoryRowsModel;
class CVentMandata;

// The accessory grid of a fan's view as the rules see it. Writes apply the value to the section
// without telling it; a kind without a row is left alone and reads as -1.
class FanAccessoryRows
{
public:
    virtual ~FanAccessoryRows() = default;
    // frees the row, which shows the section's choice again
    virtual void Enable(int kind) = 0;
    // locks the row and keeps its value
    virtual void Disable(int kind) = 0;
    virtual void Set(int kind, int value) = 0;
    virtual bool IsDisabled(int kind) const = 0;
    virtual int Value(int kind) const = 0;
};

// The rows of an accessory grid.
class AccessoryModelFanRows : public FanAccessoryRows
{
public:
    explicit AccessoryModelFanRows(AccessoryRowsModel& rows) : m_rows(rows) {}
    void Enable(int kind) override;
    void Disable(int kind) override;
    void Set(int kind, int value) override;
    bool IsDisabled(int kind) const override;
    int Value(int kind) const override;

private:
    AccessoryRowsModel& m_rows;
};

// What the rules read of the fan section and its chosen fan.
struct FanRuleInputs
{
    int technology = 0;            // the motor technology code
    int fanCount = 1;
    bool mains230V = false;        // the chosen fan runs on 230 V
    int impellerDiameterMm = 0;    // 0 while no fan is chosen
    bool designationI = false;     // EC technology and "I" fifth in the fan's second designation
    bool offerLoading = false;     // the offer is loading a unit

    static FanRuleInputs Of(const CVentMandata& fan, bool offerLoading);
};

// The rules that keep a fan's accessory rows in step with its motor technology, its number of
// fans and the chosen fan, and with one another.
class FanAccessoryRules
{
public:
    FanAccessoryRules(FanAccessoryRows& rows, const FanRuleInputs& fan) : m_rows(rows), m_fan(fan) {}

    // After the technology, the number of fans or the chosen fan changed; initial also sets the
    // rows' starting values. rememberedI is what the last run answered (the fan's "I" designation
    // as it stood then); returns the value to remember.
    bool ApplyAccessoryRules(bool initial, bool rememberedI);
    // After the user chose value in the row of kind (the section already holds it).
    void AccessoryChanged(int kind, int value);

private:
    bool Ec() const;            // technologies 3 and 4
    bool AcBasic() const;       // technologies 1 and 2
    bool SingleFan() const { return m_fan.fanCount == 1; }
    void Enable(std::initializer_list<int> kinds);
    void Disable(std::initializer_list<int> kinds);

    void EcRows(bool initial);
    void FanCountRows(bool initial);
    void DiameterRows(bool initial, bool rememberedI);
    void CommonRows(bool initial);

    FanAccessoryRows& m_rows;
    const FanRuleInputs m_fan;
};
