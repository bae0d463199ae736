/*
 * Checks the rules that decide whether a damper wall is a plain opening and which add-ons it
 * carries. Each row sets up a section, whose type matters, and a holder, whose accessory values
 * and first damper record are read. IsPlainOpening is asked per drawing routine, HasDamperAddOn
 * per wall. The same accessory value can count for one routine, wall or type and not for another,
 * so many rows come in pairs that differ in one point.
 */
#include "sections/base/DamperWallRules.h"
#include "sections/mixing/CCamereMiscela.h"
#include "support/FakeUnit.h"

#include <gtest/gtest.h>

namespace {

using R = DamperRoutine;

// An accessory kind with the value chosen for it; kind 0 stands for no accessory in the add-on
// table.
struct Choice
{
    int kind;
    int value;
};

} // namespace

// Each opening value against the types each routine tests it for; the holder is a damper part
// unless said otherwise.
TEST(DamperWallRules, PlainOpeningByRoutineAndType)
{
    // With selfHolder the section carries the accessory itself; otherwise a separate part of type
    // 27 does.
    struct Case { const char* label; R routine; int type; Choice choice; bool selfHolder; bool opening; };
    // The builders are not interchangeable. On type 7 the choice 21 = 52 opens the front wall only
    // when the section holds it itself, and it does not open the top. The choice 221 = 588 opens
    // the front on type 23 but the top on type 22. The add-on routines have conditions of their
    // own: 263 = 717 counts for the top add-ons on type 7, though not on type 6.
    const Case cases[] = {
        {"front: 21 = 52 on type 6", R::FrontBuilder, 6, {21, 52}, false, true},
        {"front: 21 = 52 on type 7 held by itself", R::FrontBuilder, 7, {21, 52}, true, true},
        {"front: 21 = 52 on type 7's damper part", R::FrontBuilder, 7, {21, 52}, false, false},
        {"front: 21 = 52 on type 8", R::FrontBuilder, 8, {21, 52}, true, false},
        {"front: 263 = 717 on type 8", R::FrontBuilder, 8, {263, 717}, false, true},
        {"front: 263 = 717 on type 6", R::FrontBuilder, 6, {263, 717}, false, false},
        {"front: 221 = 588 on type 23", R::FrontBuilder, 23, {221, 588}, false, true},
        {"front: 221 = 588 on type 7", R::FrontBuilder, 7, {221, 588}, false, false},
        {"front: another value", R::FrontBuilder, 6, {21, 53}, false, false},
        {"side: 21 = 52 on any type", R::SideBuilder, 22, {21, 52}, false, true},
        {"side: 263 = 717 on any type", R::SideBuilder, 6, {263, 717}, false, true},
        {"side: 221 = 588 not tested", R::SideBuilder, 22, {221, 588}, false, false},
        {"top: 21 = 52 on type 6", R::TopBuilder, 6, {21, 52}, false, true},
        {"top: 21 = 52 on type 7", R::TopBuilder, 7, {21, 52}, true, false},
        {"top: 221 = 588 on type 22", R::TopBuilder, 22, {221, 588}, false, true},
        {"top: 221 = 588 on type 23", R::TopBuilder, 23, {221, 588}, false, false},
        {"front add-ons: any type", R::FrontAddOns, 21, {221, 588}, false, true},
        {"side add-ons: 221 = 588 not tested", R::SideAddOns, 22, {221, 588}, false, false},
        {"side add-ons: 263 = 717 on any type", R::SideAddOns, 22, {263, 717}, false, true},
        {"top add-ons: 263 = 717 on type 6", R::TopAddOns, 6, {263, 717}, false, false},
        {"top add-ons: 263 = 717 on type 7", R::TopAddOns, 7, {263, 717}, false, true},
        {"top add-ons: 21 = 52 on any type", R::TopAddOns, 23, {21, 52}, false, true},
    };
    for (const Case& c : cases) {
        FakeUnit unit;
        FakeSection& section = unit.Add(c.type);
        FakeSection part(27);
        CBaseSect& holder = c.selfHolder ? static_cast<CBaseSect&>(section) : part;
        holder.SetAccessoryValue(c.choice.kind, c.choice.value);
        EXPECT_EQ(IsPlainOpening(c.routine, section, holder), c.opening) << c.label;
    }

    // the record's own flag makes every wall a plain opening, for every routine
    FakeSection section(21);
    // No accessory is set on this holder, so only the flag can make the answer true.
    FakeSection holder(27);
    holder.m_casing.dampers[0].openingOnly = 1;
    // The routines are listed by hand; one added to DamperRoutine is covered only once it is named
    // here.
    for (const R routine : {R::FrontBuilder, R::SideBuilder, R::TopBuilder, R::FrontAddOns,
                            R::SideAddOns, R::TopAddOns})
        EXPECT_TRUE(IsPlainOpening(routine, section, holder));
}

// The add-ons by wall: accessory values or the record's flags; none for a wall without the add-on.
TEST(DamperWallRules, AddOnsByWall)
{
    using W = DamperWall;
    using A = DamperAddOn;
    // The flag is the number of the record's addOn field to set, from 1 to 4, or 0 for none.
    struct Case { const char* label; W wall; A addOn; Choice choice; int flag; bool present; };
    // A record flag can reach walls that the accessory does not: 91 = 242 gives the hatched strip
    // in front only, while addOn2 also gives it at the side. The top takes neither strip nor
    // projection, even with a flag and an accessory value set together. The value 999 is shared,
    // giving a second damper on the top and a projection in front, but no projection at the side.
    const Case cases[] = {
        {"second damper, 999", W::Top, A::SecondDamper, {999, 999}, 0, true},
        {"second damper, addOn1", W::Side, A::SecondDamper, {0, 0}, 1, true},
        {"hatched strip, 91 = 242 in front", W::Front, A::HatchedStrip, {91, 242}, 0, true},
        {"hatched strip, 91 = 242 at the side", W::Side, A::HatchedStrip, {91, 242}, 0, false},
        {"hatched strip, addOn2 at the side", W::Side, A::HatchedStrip, {0, 0}, 2, true},
        {"no hatched strip on the top", W::Top, A::HatchedStrip, {999, 999}, 2, false},
        {"projection, 38 = 87 at the side", W::Side, A::Projection, {38, 87}, 0, true},
        {"projection, 999 in front", W::Front, A::Projection, {999, 999}, 0, true},
        {"projection, 999 at the side", W::Side, A::Projection, {999, 999}, 0, false},
        {"no projection on the top", W::Top, A::Projection, {22, 53}, 3, false},
        {"louvre, 92 = 244 on the top", W::Top, A::Louvre, {92, 244}, 0, true},
        {"louvre, 92 = 244 at the side", W::Side, A::Louvre, {92, 244}, 0, false},
        {"louvre, addOn4", W::Side, A::Louvre, {0, 0}, 4, true},
        {"louvre, another flag", W::Front, A::Louvre, {0, 0}, 3, false},
        {"louvre, another value", W::Front, A::Louvre, {23, 56}, 0, false},
    };
    for (const Case& c : cases) {
        FakeSection section(7);
        FakeSection holder(27);
        // Without an accessory the answer rests on the record's flag alone.
        if (c.choice.kind)
            holder.SetAccessoryValue(c.choice.kind, c.choice.value);
        infoSerranda& record = holder.m_casing.dampers[0];
        // At most one field is set: flag 2 gives false, true, false, false.
        record.addOn1 = c.flag == 1;
        record.addOn2 = c.flag == 2;
        record.addOn3 = c.flag == 3;
        record.addOn4 = c.flag == 4;
        // The last argument says whether the damper opens inward; it matters for the line element
        // tested below.
        EXPECT_EQ(HasDamperAddOn(c.wall, c.addOn, section, holder, false), c.present) << c.label;
    }
}

// The line element: the record's mark, or accessory 99999 on the sections that draw one; never
// for an inward damper.
TEST(DamperWallRules, LineElement)
{
    using W = DamperWall;
    struct Case { const char* label; W wall; int type; bool mark; bool accessory; bool inward; bool present; };
    // The mark works on type 21 too, where the accessory alone does nothing. An inward damper
    // loses the line even with both present. Type 22 has it in front, type 23 not at the side.
    const Case cases[] = {
        {"mark", W::Side, 21, true, false, false, true},
        {"mark, inward", W::Front, 6, true, true, true, false},
        {"type 6", W::Top, 6, false, true, false, true},
        {"type 7", W::Side, 7, false, true, false, true},
        {"type 22 in front", W::Front, 22, false, true, false, true},
        {"type 23 at the side", W::Side, 23, false, true, false, false},
        {"fan", W::Front, 21, false, true, false, false},
        {"no accessory", W::Front, 6, false, false, false, false},
    };
    for (const Case& c : cases) {
        FakeSection section(c.type);
        FakeSection holder(27);
        holder.m_casing.dampers[0].tailMark = c.mark;
        // The presence of kind 99999 decides, not its value: it is 0 here and 1 on the chamber's
        // parts below.
        if (c.accessory)
            holder.SetAccessoryValue(99999, 0);
        EXPECT_EQ(HasDamperAddOn(c.wall, DamperAddOn::LineElement, section, holder, c.inward), c.present)
            << c.label;
    }

    // a type-8 chamber: only its second linked damper
    CCamereMiscela chamber(8, true);
    const QList<CBaseSect*> parts = chamber.GetDamperParts();
    // Stops the test before parts[0] and parts[1] are used on a shorter list.
    ASSERT_EQ(parts.size(), 2);
    // Both parts get the same accessory, so only their place in the chamber can explain the
    // different answers.
    for (CBaseSect* part : parts)
        part->SetAccessoryValue(99999, 1);
    EXPECT_FALSE(HasDamperAddOn(W::Front, DamperAddOn::LineElement, chamber, *parts[0], false));
    EXPECT_TRUE(HasDamperAddOn(W::Front, DamperAddOn::LineElement, chamber, *parts[1], false));
}
