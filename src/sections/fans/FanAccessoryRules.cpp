/*
 * Locks, frees and fills a fan's accessory rows from a snapshot of the section taken by
 * FanRuleInputs::Of. ApplyAccessoryRules makes the full pass: EC and AC motors go through EcRows
 * and FanCountRows, then EC motors end in DiameterRows and AC motors in CommonRows, while a
 * COMEFRI fan gets CommonRows alone. A later step may undo a lock or value of an earlier one, so
 * their order decides the result. AccessoryChanged adjusts the rows after one choice by the user.
 * Both write through FanAccessoryRows, so the same rules serve a grid or a section without a form.
 */
#include "sections/fans/FanAccessoryRules.h"

#include "sections/base/AccessoryRowsModel.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanAccessoryCodes.h"

#include <cctype>

using namespace FanAccessory;

namespace {
constexpr double kMainsVoltageV = 230.0;
constexpr int kSmallImpellerMm = 280;
} // namespace

void AccessoryModelFanRows::Enable(int kind)
{
    m_rows.EnableAccessoryRow(kind);
}

void AccessoryModelFanRows::Disable(int kind)
{
    m_rows.DisableAccessoryRow(kind);
}

void AccessoryModelFanRows::Set(int kind, int value)
{
    m_rows.SetAccessoryValue(kind, value);
}

bool AccessoryModelFanRows::IsDisabled(int kind) const
{
    return m_rows.IsAccessoryRowDisabled(kind);
}

int AccessoryModelFanRows::Value(int kind) const
{
    const int row = m_rows.FindKindRow(kind);
    // FindKindRow answers 0 for a kind without a row, so that is tested before GetRow is called.
    return row ? m_rows.GetRow(row).value : -1;
}

// The inputs are copied, so a rules object built from them does not notice a later change of fan;
// build a new one after each change.
FanRuleInputs FanRuleInputs::Of(const CVentMandata& fan, bool offerLoading)
{
    FanRuleInputs inputs;
    inputs.technology = fan.selection.technology;
    inputs.fanCount = fan.m_nFanCount;
    // An exact comparison: 230.0 counts, 229.9 does not.
    inputs.mains230V = fan.chosenFan.voltage == kMainsVoltageV;
    inputs.impellerDiameterMm = fan.impellerDiameter;
    const std::string& designation = fan.chosenFan.designation;
    // The length test keeps index 4 inside the text, and the cast keeps toupper defined for
    // negative char values. "ABCDi" gives true, "ABCD" false, and a permanent-magnet motor is
    // false whatever its designation.
    inputs.designationI = inputs.technology == CVentMandata::kEcMotor && designation.size() > 4
        && std::toupper(static_cast<unsigned char>(designation[4])) == 'I';
    inputs.offerLoading = offerLoading;
    return inputs;
}

bool FanAccessoryRules::Ec() const
{
    return m_fan.technology == CVentMandata::kEcMotor || m_fan.technology == CVentMandata::kPermanentMagnetMotor;
}

bool FanAccessoryRules::AcBasic() const
{
    return m_fan.technology == CVentMandata::kBasicMotor || m_fan.technology == CVentMandata::kPremiumMotor;
}

void FanAccessoryRules::Enable(std::initializer_list<int> kinds)
{
    for (int kind : kinds)
        m_rows.Enable(kind);
}

void FanAccessoryRules::Disable(std::initializer_list<int> kinds)
{
    for (int kind : kinds)
        m_rows.Disable(kind);
}

bool FanAccessoryRules::ApplyAccessoryRules(bool initial, bool rememberedI)
{
    const bool I = m_fan.designationI;
    // a stored unit keeps the 309 that was chosen with its fan
    if (m_fan.offerLoading && m_fan.technology == CVentMandata::kEcMotor) {
        if (I)
            m_rows.Disable(Option309);
        // With the two flags equal, DiameterRows sees no change of designation, so unless initial
        // is set it leaves the stored values of 299, 309 and the switch alone.
        rememberedI = I;
    }
    if (Ec() || AcBasic()) {
        EcRows(initial);
        if (AcBasic()) {
            m_rows.Set(Option283, Value283Second);
            Enable({Option283, Switch, Option299, Option288, Option289, Option300});
            if (initial)
                m_rows.Set(EcStarter, Value295Second);
        }
        // For an AC motor these locks last only until CommonRows frees both rows; for an EC motor
        // they stand.
        Disable({Option290, EcStarter});
        if (Ec())
            m_rows.Enable(Starter);
        FanCountRows(initial);
        // Must follow FanCountRows: a starting pass locks 299 there for a single EC fan, and a 250
        // mm impeller frees it again here.
        if (Ec())
            DiameterRows(initial, rememberedI);
    }
    if (AcBasic() || m_fan.technology == CVentMandata::kComefriFan)
        CommonRows(initial);
    return I;
}

// The rows an EC motor decides, and the ones it leaves to the number of fans and a 230 V fan.
void FanAccessoryRules::EcRows(bool initial)
{
    const bool ec = Ec();
    if (ec) {
        // Provisional for an EC motor, since DiameterRows frees 283 at the end of the pass.
        m_rows.Disable(Option283);
        if (initial)
            m_rows.Set(Option283, Value283Second);
        m_rows.Disable(Switch);
    }
    Disable({Option285, Option286});
    if (SingleFan())
        m_rows.Disable(Option287);
    if (!ec)
        return;
    if (initial) {
        if (SingleFan()) {
            m_rows.Disable(Option287);
            m_rows.Set(Option287, Value287Single);
        } else {
            m_rows.Set(Option287, Value287Array);
            m_rows.Enable(Option287);
        }
        m_rows.Set(EcStarter, EcStarterFitted);
        m_rows.Set(Option282, Value282Second);
        m_rows.Set(Option160, Value160Second);
    }
    if (SingleFan()) {
        m_rows.Disable(Option288);
        if (initial)
            m_rows.Set(Option288, Value288First);
        m_rows.Disable(Option289);
    } else {
        Enable({Option288, Option289});
    }
    Enable({Option291, Option292, Option293});
    // Placed after the fan-count locks to override them: a single 230 V fan with neither 285 nor
    // 286 at its first value gets 288 and 289 back.
    if (m_fan.mains230V) {
        Enable({Option283, Switch, Option299, Option309});
        if (m_rows.Value(Option285) == Value285First || m_rows.Value(Option286) == Value286First)
            Disable({Option288, Option289, Option300});
        else
            Enable({Option288, Option289, Option300});
    }
}

// Starting values of a single fan and of a fan array.
void FanAccessoryRules::FanCountRows(bool initial)
{
    if (!initial)
        return;
    if (!SingleFan()) {
        m_rows.Set(Option285, Value285First);
        if (!m_fan.mains230V)
            m_rows.Set(Switch, SwitchFitted);
        m_rows.Set(Option290, Value290Array);
        if (Ec()) {
            m_rows.Enable(Option299);
            // Replaces the SwitchFitted written above for an array that is not on 230 V.
            if (m_fan.designationI) {
                m_rows.Set(Option309, Value309Second);
                m_rows.Set(Switch, Value284Second);
            }
        }
    } else {
        m_rows.Set(Option285, Value285Second);
        m_rows.Set(Switch, Value284Second);
        if (Ec())
            m_rows.Disable(Option299);
        m_rows.Set(Option290, Value290Single);
    }
}

// An EC fan: a small impeller or a fan array against a single large fan.
void FanAccessoryRules::DiameterRows(bool initial, bool rememberedI)
{
    const bool I = m_fan.designationI;
    m_rows.Enable(Option283);
    const int d = m_fan.impellerDiameterMm;
    // 280 mm still counts as small and 281 mm does not. A single fan with diameter 0, when none is
    // chosen, takes the large-fan path below; an array comes in here at any diameter.
    if ((d > 0 && d <= kSmallImpellerMm) || !SingleFan()) {
        m_rows.Enable(Option299);
        if (initial)
            m_rows.Set(Option299, Value299Second);
        if (I) {
            Enable({Switch, Option299});
            // Locked first, then freed on 230 V, so 309 ends up open only for a 230 V fan.
            m_rows.Disable(Option309);
            if (m_fan.mains230V)
                m_rows.Enable(Option309);
        } else {
            m_rows.Disable(Switch);
            m_rows.Enable(Option309);
            // The last run saw an "I" fan and this one is not: the switch is set to fitted
            // although its row was just locked.
            if (rememberedI)
                m_rows.Set(Switch, SwitchFitted);
        }
        return;
    }
    // Starting values are written again when the designation changes, not only on an initial pass;
    // otherwise the user's choices in 299 and 309 stay.
    const bool fresh = initial || rememberedI != I;
    m_rows.Disable(Option299);
    m_rows.Enable(Switch);
    if (fresh)
        m_rows.Set(Option299, Value299First);
    if (I) {
        m_rows.Enable(Option299);
        m_rows.Disable(Option309);
        if (fresh)
            m_rows.Set(Option309, Value309First);
    } else {
        m_rows.Enable(Option309);
    }
}

// AC motors and COMEFRI fans: the EC rows locked, every other row free.
void FanAccessoryRules::CommonRows(bool initial)
{
    Disable({Starter, EfficiencyClass, Option291, Option292, Option293});
    // Written on every pass, unlike the starting values below, so an earlier choice in 283 is
    // replaced each time.
    m_rows.Set(Option283, Value283Second);
    if (initial) {
        m_rows.Set(EcStarter, Value295Second);
        m_rows.Set(Option282, Value282Second);
        m_rows.Set(Option160, Value160Second);
        if (AcBasic())
            m_rows.Set(EfficiencyClass, EfficiencyIE3);
    }
    Enable({Option283, Switch, Option299, Option285, Option286, Option287, Option288, Option289, Option300,
            Option290, EcStarter, Option309});
}

// Several tests look at value without kind, which relies on a value code belonging to one row
// only. The blocks run in order, and a later one can reverse an earlier lock.
void FanAccessoryRules::AccessoryChanged(int kind, int value)
{
    // Narrower than Ec(): a permanent-magnet motor is left out.
    const bool ecSingle = m_fan.technology == CVentMandata::kEcMotor && SingleFan();
    if (value == Value285First || value == Value286First) {
        // A locked switch cannot be chosen by the user, so it is fitted for them; an open one
        // keeps its value.
        if (m_rows.IsDisabled(Switch))
            m_rows.Set(Switch, SwitchFitted);
        if (ecSingle)
            m_rows.Enable(Option283);
    }
    if (ecSingle && (value == Value285Second || value == Value286Second))
        m_rows.Disable(Option283);

    if (kind == Option283) {
        if (value == Value283First) {
            Enable({Switch, Option299});
        } else {
            // A single 400 mm fan keeps its switch row as it is; a 250 mm fan or an array has it
            // locked.
            if (!(m_fan.impellerDiameterMm > kSmallImpellerMm && SingleFan()))
                m_rows.Disable(Switch);
            if (SingleFan())
                m_rows.Disable(Option299);
        }
    } else if (kind == Switch || kind == Option299) {
        if (value == SwitchFitted || value == Value299First)
            m_rows.Enable(Option283);
        else
            m_rows.Disable(Option283);
    }

    // The rows are read as well as value because the choice may come from elsewhere: a change in
    // 287 keeps 288 and 289 locked while 285 is at its first value.
    if (Ec() && m_fan.mains230V && SingleFan()) {
        if (value == Value285First || value == Value286First || m_rows.Value(Option285) == Value285First
            || m_rows.Value(Option286) == Value286First)
            Disable({Option288, Option289});
        else
            Enable({Option288, Option289});
    }

    if (kind == Supply) {
        if (value == ComponentOnly) {
            Enable({Option160, RainHood});
            m_rows.Set(RainHood, Value119First);
        } else {
            Disable({Option160, RainHood});
        }
    } else if (value == ComponentOnly) {
        m_rows.Set(RainHood, Value119First);
    }

    // Runs last, so it settles 289 even where the 230 V test has just set it. One of the two rows
    // is enough: clearing 299 while the switch is fitted still leaves 300 locked.
    if (kind == Option299 || kind == Switch) {
        if (value == Value299First || value == SwitchFitted || m_rows.Value(Option299) == Value299First
            || m_rows.Value(Switch) == SwitchFitted) {
            m_rows.Disable(Option300);
            m_rows.Enable(Option289);
        } else {
            m_rows.Enable(Option300);
            m_rows.Disable(Option289);
        }
    }
}
