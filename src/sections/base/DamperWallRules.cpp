#include "sections/base/DamperWallRules.h"

#include "sections/base/CBaseSect.h"

#include <QList>

#include <array>

namespace {

struct AccessoryChoice
{
    int kind;
    int value;
};

// The section types for which a routine tests an opening value: any type, the types listed, and
// further types only when the holder is the section itself. No type at all: not tested.
struct TypeRule
{
    bool anyType = false;
    std::array<int, 2> types{};
    int selfHolderType = 0;

    bool Applies(int type, bool selfHolder) const
    {
        if (anyType)
            return true;
        for (const int listed : types)
            if (listed != 0 && listed == type)
                return true;
        return selfHolder && selfHolderType != 0 && selfHolderType == type;
    }
};

constexpr TypeRule kAny{true};
constexpr TypeRule kNotTested{};

struct OpeningValue
{
    AccessoryChoice choice;
    // by routine, in the order of DamperRoutine
    std::array<TypeRule, 6> rules;
};

// the accessory values that make a damper wall a plain opening
const OpeningValue kOpeningValues[] = {
    {{21, 52}, {TypeRule{false, {6, 0}, 7}, kAny, TypeRule{false, {6, 0}}, kAny, kAny, kAny}},
    {{263, 717}, {TypeRule{false, {7, 8}}, kAny, TypeRule{false, {7, 8}}, kAny, kAny, TypeRule{false, {7, 8}}}},
    {{221, 588}, {TypeRule{false, {22, 23}}, kNotTested, TypeRule{false, {22, 0}}, kAny, kNotTested, kAny}},
};

// The accessory values that bring an add-on, by wall in the order of DamperWall; a wall without
// the add-on at all has none and takes no record flag either.
struct AddOnValues
{
    std::array<QList<AccessoryChoice>, 3> byWall;
    std::array<bool, 3> onWall;
};

constexpr AccessoryChoice kAddOnAccessory{999, 999};

const AddOnValues kSecondDamper{{{{kAddOnAccessory}, {kAddOnAccessory}, {kAddOnAccessory}}}, {true, true, true}};
const AddOnValues kHatchedStrip{{{{kAddOnAccessory, {91, 242}}, {kAddOnAccessory}, {}}}, {true, true, false}};
const AddOnValues kProjection{{{{{22, 53}, {38, 87}, kAddOnAccessory}, {{22, 53}, {38, 87}}, {}}},
                              {true, true, false}};
const AddOnValues kLouvre{{{{{23, 55}, {39, 89}, {92, 244}},
                            {{23, 55}, {39, 89}},
                            {{23, 55}, {39, 89}, {92, 244}}}},
                          {true, true, true}};

// the line element comes from this accessory, whatever its value
constexpr int kLineElementAccessory = 99999;

bool HasChoice(const CBaseSect& holder, AccessoryChoice choice)
{
    return holder.GetAccessoryValue(choice.kind) == choice.value;
}

// Sections whose dampers take a line element from the accessory: mixing chambers of types 6 and 7,
// the second linked damper of a type-8 chamber and, outside a side wall, the recuperators.
bool DrawsLineElement(DamperWall wall, CBaseSect& section, const CBaseSect& holder)
{
    switch (section.GetTypeCode()) {
    case 6:
    case 7:
        return true;
    case 8: {
        const QList<CBaseSect*> parts = section.GetDamperParts();
        return parts.size() > 1 && parts[1] == &holder;
    }
    case 22:
    case 23:
        return wall != DamperWall::Side;
    default:
        return false;
    }
}

} // namespace

bool IsPlainOpening(DamperRoutine routine, const CBaseSect& section, const CBaseSect& holder)
{
    if (holder.m_casing.dampers[0].openingOnly)
        return true;
    const int type = section.GetTypeCode();
    const bool selfHolder = &section == &holder;
    for (const OpeningValue& opening : kOpeningValues) {
        if (opening.rules[std::size_t(routine)].Applies(type, selfHolder)
            && HasChoice(holder, opening.choice))
            return true;
    }
    return false;
}

bool HasDamperAddOn(DamperWall wall, DamperAddOn addOn, CBaseSect& section,
                    const CBaseSect& holder, bool inward)
{
    const infoSerranda& record = holder.m_casing.dampers[0];
    const auto present = [&](const AddOnValues& values, quint8 flag) {
        const std::size_t w = std::size_t(wall);
        if (!values.onWall[w])
            return false;
        if (flag)
            return true;
        for (const AccessoryChoice& choice : values.byWall[w])
            if (HasChoice(holder, choice))
                return true;
        return false;
    };
    switch (addOn) {
    case DamperAddOn::SecondDamper:
        return present(kSecondDamper, record.addOn1);
    case DamperAddOn::HatchedStrip:
        return present(kHatchedStrip, record.addOn2);
    case DamperAddOn::Projection:
        return present(kProjection, record.addOn3);
    case DamperAddOn::Louvre:
        return present(kLouvre, record.addOn4);
    case DamperAddOn::LineElement:
        if (inward)
            return false;
        return record.tailMark
               || (holder.GetAccessoryValue(kLineElementAccessory) != -1
                   && DrawsLineElement(wall, section, holder));
    }
    return false;
}
