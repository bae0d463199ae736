/*
 * Checks the records that describe a casing for production: drawing objects, profiles, faces,
 * whole modules and small part records. Most tests fill a record with values that differ from
 * field to field, run one operation on it and compare the fields, so that a swapped or forgotten
 * one shows. The central rule is how a module is copied: assignment leaves the target its own
 * panels, while copy construction and moves within a list take the panels along. The remaining
 * tests fix the state after construction and after Reset, and the order in which profiles are
 * sorted and compared.
 */
#include "production/BasamentoInfo.h"
#include "production/PannelliDim.h"
#include "production/ProfiliDim.h"
#include "production/infoPannelliSezione.h"

#include <gtest/gtest.h>

#include <QList>

#include <array>

namespace {

// The width in x is the only field set, and it tells the panels apart in the checks.
svilPann Panel(double width)
{
    svilPann panel;
    panel.x = width;
    return panel;
}

// The arguments are the fields that ordering and equality depend on, plus a reference that must
// not influence either.
infoOmega Omega(double x, double length, bool horizontal, bool excluded, qint16 reference)
{
    infoOmega omega;
    omega.positionX = x;
    omega.length = length;
    omega.horizontal = horizontal;
    omega.excluded = excluded;
    omega.reference = reference;  // tells the profiles apart
    return omega;
}

QList<qint16> References(const CSortingArray& omegas)
{
    QList<qint16> references;
    for (const infoOmega& omega : omegas)
        references.append(omega.reference);
    return references;
}

} // namespace

// The second dimension takes over what the first producer left in the current object; only the
// fields the dimension sets differ between the two.
TEST(CArrayCad, DimensionObjectsDifferOnlyInTheFieldsTheyFill)
{
    CArrayCad objects;
    // Set once and expected in both objects below: a value left in current reaches the later
    // objects until something overwrites it.
    objects.current.offset2 = 35.0;
    objects.current.text2 = QStringLiteral("H");
    objects.current.rowCode = -999;
    objects.current.passFlag = 1;

    // The call returns the index of the object it appended, 0 here and 1 for the next.
    EXPECT_EQ(objects.AddDimensionObject(120.0, 50.0, 1050.0, 80.0, 1, 3, 4.0, QStringLiteral("quote"), 7), 0);
    EXPECT_EQ(objects.AddDimensionObject(640.0, 0.0, 900.0, 160.0, 3, 4, 5.0, QStringLiteral("SERRANDE"), 8), 1);
    ASSERT_EQ(objects.size(), 2);

    const infoOggettiCad& first = objects[0];
    const infoOggettiCad& second = objects[1];
    for (const infoOggettiCad* o : {&first, &second}) {
        EXPECT_EQ(o->kind, 6);
        // A dimension object stands upright: both ends share x, and the length is measured from y1
        // to y2, here 50 to 1050.
        EXPECT_EQ(o->x1, o->x2);
        EXPECT_EQ(o->offset2, 35.0);
        EXPECT_EQ(o->offset3, -1.0);
        EXPECT_EQ(o->text2, QStringLiteral("H"));
        EXPECT_EQ(o->rowCode, -999);
        EXPECT_EQ(o->passFlag, 1);
    }
    EXPECT_EQ(first.x1, 120.0);
    EXPECT_EQ(first.y1, 50.0);
    EXPECT_EQ(first.y2, 1050.0);
    EXPECT_EQ(first.penScale, 80.0);
    EXPECT_EQ(first.view, 1);
    EXPECT_EQ(first.sectionPos, 3);
    EXPECT_EQ(first.pen, 4.0);
    EXPECT_EQ(first.layer, QStringLiteral("quote"));
    EXPECT_EQ(first.groupId, 7);
    EXPECT_EQ(second.x1, 640.0);
    EXPECT_EQ(second.y1, 0.0);
    EXPECT_EQ(second.y2, 900.0);
    EXPECT_EQ(second.penScale, 160.0);
    EXPECT_EQ(second.view, 3);
    EXPECT_EQ(second.sectionPos, 4);
    EXPECT_EQ(second.pen, 5.0);
    EXPECT_EQ(second.layer, QStringLiteral("SERRANDE"));
    EXPECT_EQ(second.groupId, 8);
}

// The horizontal twin takes the section position before the view and keeps what the current
// object held.
TEST(CArrayCad, ARecoveryObjectMeasuresAlongX)
{
    CArrayCad objects;
    objects.current.offset2 = 35.0;
    objects.current.text1 = QStringLiteral("kept");
    EXPECT_EQ(objects.AddRecoveryObject(120.0, 50.0, 1050.0, 80.0, 3, 1, 4.0, QStringLiteral("quote"), 7), 0);
    ASSERT_EQ(objects.size(), 1);
    const infoOggettiCad& o = objects[0];
    EXPECT_EQ(o.kind, 7);
    // The same first three arguments as for a dimension, but turned: 120 is now the y of both
    // ends, and 50 to 1050 runs along x.
    EXPECT_EQ((std::array<double, 4>{o.x1, o.x2, o.y1, o.y2}), (std::array<double, 4>{50.0, 1050.0, 120.0, 120.0}));
    EXPECT_EQ(o.penScale, 80.0);
    // Arguments 3 and 1 are section position and view; a call written in the order of
    // AddDimensionObject would swap the two without any error from the compiler.
    EXPECT_EQ(o.sectionPos, 3);
    EXPECT_EQ(o.view, 1);
    EXPECT_EQ(o.pen, 4.0);
    EXPECT_EQ(o.layer, QStringLiteral("quote"));
    EXPECT_EQ(o.groupId, 7);
    EXPECT_EQ(o.offset2, 35.0);
    EXPECT_EQ(o.text1, QStringLiteral("kept"));
}

// The numeric arguments differ from one another, so two of them exchanged on the way to the fields
// would be noticed.
TEST(infoPareteSezione, AddOmegaAppendsEveryField)
{
    infoPareteSezione face(2);
    face.AddOmega(10.0, 20.0, 1800.0, true, 2, 4, 5, true, true, 6, 7, 1234.5, -1);
    ASSERT_EQ(face.omegas.size(), 1);
    const infoOmega& omega = face.omegas[0];
    EXPECT_EQ(omega.positionX, 10.0);
    EXPECT_EQ(omega.positionY, 20.0);
    EXPECT_EQ(omega.length, 1800.0);
    EXPECT_EQ(omega.horizontal, 1);
    EXPECT_EQ(omega.panelCount, 2);
    EXPECT_EQ(omega.lowPanel, 4);
    EXPECT_EQ(omega.highPanel, 5);
    EXPECT_EQ(omega.divisionOnly, 1);
    EXPECT_EQ(omega.excluded, 1);
    EXPECT_EQ(omega.flag, 6);
    EXPECT_EQ(omega.profileType, 7);
    EXPECT_EQ(omega.value, 1234.5);
    EXPECT_EQ(omega.reference, -1);
}

// A module copied over another takes its faces, sizes and profiles but not the panels: the
// target keeps the panel layout it has; a face the copy adds has no panels.
TEST(infoPannelliSezione, AssignmentKeepsTheTargetsPanelDevelopments)
{
    infoPannelliSezione source;
    source.length = 2300.0;
    // Differs from the 22 given to the target, because assignment is expected to leave this field
    // alone.
    source.reservedValue = 11.0;
    source.name = QStringLiteral("Vano Tecnico");
    source.cadObjects.current.layer = QStringLiteral("OMEGA");
    source.drawings.append(infoDwg());
    source.faces.append(infoPareteSezione(7));          // a partition wall
    // Width and profile position follow from the face number, so each copied face can be
    // recognised; the one panel per face is there to show that it is not copied.
    for (infoPareteSezione& face : source.faces) {
        face.width = 100.0 * face.number;
        face.AddOmega(face.number, 0.0, 1500.0, false, 0, -1, -1, false, false, 0, 0, 0.0, -1);
        face.panels.append(Panel(1.0));
    }

    // A change in one of the 20 rows a module starts with, and then an added row: the copy must
    // hold 21 rows, the new one at index 20.
    source.components[4].codeText = QStringLiteral("PANNELLO");
    source.components.append(infoCompStrut());
    source.components.last().description = QStringLiteral("sheet");
    source.baseFrames.append(infoBasamento());
    source.baseFrames[0].baseFrameLength = 2400.0;
    source.moduleComponents.append(compModuli{QStringLiteral("part"), 1.0, 2.0});

    infoPannelliSezione target;
    target.reservedValue = 22.0;
    target.faces[1].panels = {Panel(900.0), Panel(950.0)};
    // Two frames against one in the source: the list must be replaced, not added to.
    target.baseFrames = {infoBasamento(), infoBasamento()};

    target = source;

    EXPECT_EQ(target.length, 2300.0);
    EXPECT_EQ(target.name, QStringLiteral("Vano Tecnico"));
    EXPECT_EQ(target.cadObjects.current.layer, QStringLiteral("OMEGA"));
    EXPECT_EQ(target.drawings.size(), 1);
    ASSERT_EQ(target.components.size(), 21);
    EXPECT_EQ(target.components[4].codeText, QStringLiteral("PANNELLO"));
    EXPECT_EQ(target.components[20].description, QStringLiteral("sheet"));
    ASSERT_EQ(target.baseFrames.size(), 1);
    EXPECT_EQ(target.baseFrames[0].baseFrameLength, 2400.0);
    ASSERT_EQ(target.moduleComponents.size(), 1);
    EXPECT_EQ(target.moduleComponents[0].text, QStringLiteral("part"));
    // The target's own value, not the source's 11. Copy construction does carry this field, so the
    // two ways of copying are not interchangeable.
    EXPECT_EQ(target.reservedValue, 22.0);
    ASSERT_EQ(target.faces.size(), 7);
    for (qsizetype i = 0; i < 7; ++i) {
        EXPECT_EQ(target.faces[i].number, i + 1);
        EXPECT_EQ(target.faces[i].width, 100.0 * (i + 1));
        ASSERT_EQ(target.faces[i].omegas.size(), 1);
        EXPECT_EQ(target.faces[i].omegas[0].positionX, double(i + 1));
    }
    // The source had one panel 1.0 wide on this face; the target still has its own two. Its face 1
    // had none and stays without.
    ASSERT_EQ(target.faces[1].panels.size(), 2);
    EXPECT_EQ(target.faces[1].panels[0].x, 900.0);
    EXPECT_TRUE(target.faces[0].panels.isEmpty());
    EXPECT_TRUE(target.faces[6].panels.isEmpty());  // added by the copy

    // a smaller module shrinks the face list
    infoPannelliSezione smaller;
    // The seventh face goes with the second assignment, and the panels of the second face live
    // through this one too.
    target = smaller;
    EXPECT_EQ(target.faces.size(), 6);
    EXPECT_EQ(target.faces[1].panels.size(), 2);
}

// Copies made by construction and the moves inside a list carry the panels with their faces.
TEST(infoPannelliSezione, CopiesAndListMovesKeepPanelsWithTheirFaces)
{
    infoPannelliSezione module;
    module.reservedValue = 5.0;
    // Ten times the face number, so a panel that ends up on another face gives itself away.
    for (infoPareteSezione& face : module.faces)
        face.panels.append(Panel(10.0 * face.number));

    const infoPannelliSezione copy(module);
    EXPECT_EQ(copy.reservedValue, 5.0);
    ASSERT_EQ(copy.faces[3].panels.size(), 1);
    EXPECT_EQ(copy.faces[3].panels[0].x, 40.0);

    QList<infoPareteSezione> faces = module.faces;
    faces.removeAt(0);  // shifts every later face down one place
    ASSERT_EQ(faces.size(), 5);
    // The first face is now number 2 and must hold the panel of width 20; a panel left at its old
    // place would be 10 wide.
    for (const infoPareteSezione& face : faces) {
        ASSERT_EQ(face.panels.size(), 1) << "face " << face.number;
        EXPECT_EQ(face.panels[0].x, 10.0 * face.number);
    }

    QList<infoPannelliSezione> modules{module, infoPannelliSezione()};
    // Moving the second module to the front by the assignment tested above would leave the removed
    // module's 5.0 and its panels in place, so a list must carry its elements over whole.
    modules.removeAt(0);
    EXPECT_EQ(modules[0].reservedValue, 0.0);
    EXPECT_TRUE(modules[0].faces[0].panels.isEmpty());
}

// Reset brings a module back to a state that can be filled again, which is not the same as
// emptying it: the faces and component rows must be present for code that addresses them by index.
TEST(infoPannelliSezione, ResetLeavesSixNumberedEmptyFacesTwentyComponentRowsAndNoElements)
{
    infoPannelliSezione module;
    module.kind = 3;
    module.spareCodes = {1, 2, 3};
    module.firstSection = 2;
    module.lastSection = 4;
    module.length = 1800.0;
    module.position = 900.0;
    // One face too many, and below too few component rows, so Reset has to cut the one list and
    // lengthen the other.
    module.faces.append(infoPareteSezione(7));
    module.faces[0].AddOmega(0.0, 0.0, 100.0, false, 0, -1, -1, false, false, 0, 0, 0.0, -1);
    module.faces[0].panels.append(Panel(1.0));
    module.drainPanLengths = {700.0};
    module.values = {1.0};
    module.components.resize(3);
    module.baseFrames.append(infoBasamento());
    module.moduleComponents.append(compModuli());
    module.elements.append(infoEl());
    module.drawings.append(infoDwg());
    module.cadObjects.AppendCurrent();
    module.width = 1200.0;

    module.Reset();

    EXPECT_EQ(module.kind, 0);
    EXPECT_EQ(module.spareCodes, (std::array<qint16, 3>{0, 0, 0}));
    // With no section assigned the range is -1 to -1, since 0 would be a valid position.
    EXPECT_EQ(module.firstSection, -1);
    EXPECT_EQ(module.lastSection, -1);
    EXPECT_EQ(module.length, 0.0);
    EXPECT_EQ(module.position, 0.0);
    ASSERT_EQ(module.faces.size(), 6);
    for (qsizetype i = 0; i < 6; ++i) {
        EXPECT_EQ(module.faces[i].number, i + 1);
        EXPECT_TRUE(module.faces[i].omegas.isEmpty());
        EXPECT_TRUE(module.faces[i].panels.isEmpty());
    }
    EXPECT_TRUE(module.drainPanLengths.isEmpty());
    EXPECT_EQ(module.components.size(), 20);
    EXPECT_TRUE(module.baseFrames.isEmpty());
    EXPECT_TRUE(module.moduleComponents.isEmpty());
    EXPECT_TRUE(module.values.isEmpty());
    EXPECT_TRUE(module.elements.isEmpty());
    EXPECT_TRUE(module.drawings.isEmpty());
    EXPECT_TRUE(module.cadObjects.isEmpty());
    EXPECT_EQ(module.width, 1200.0);  // sizes are the casing computation's to set
}

// The excluded flag outranks the position: 1 lies at x = 0 and 3 at 50, yet both follow 2 at 900.
// Direction and length do not matter here, as 6 is the only horizontal profile and leads just by
// its x of -20.
TEST(CSortingArray, ExcludedProfilesLastThenByPositionX)
{
    CSortingArray omegas;
    omegas.append(Omega(0.0, 1000.0, false, true, 1));     // excluded, leftmost
    omegas.append(Omega(900.0, 1000.0, false, false, 2));
    omegas.append(Omega(50.0, 1000.0, false, true, 3));    // excluded
    omegas.append(Omega(450.0, 1000.0, false, false, 4));
    omegas.append(Omega(450.0, 1000.0, false, false, 5));  // equal to 4: keeps its place after it
    omegas.append(Omega(-20.0, 600.0, true, false, 6));

    omegas.Sort();

    EXPECT_EQ(References(omegas), (QList<qint16>{6, 4, 5, 2, 1, 3}));
}

// Compare gives 0 for equal profiles, -1 when the first goes before the second and 1 when it goes
// after. A result of 0 means more than the same place, as length and direction must agree too.
TEST(infoOmega, ProfilesAreEqualWhenPositionLengthAndDirectionAgree)
{
    const infoOmega a = Omega(450.0, 1000.0, false, false, 1);
    struct Case
    {
        infoOmega other;
        int expected;
    };
    // All are compared with an upright profile at 450 of length 1000. At the same x, an upright
    // one goes before a horizontal one and a shorter one before a longer one.
    const Case cases[] = {
        {Omega(450.0, 1000.0, false, false, 2), 0},   // another reference: still equal
        {Omega(451.0, 1000.0, false, false, 2), -1},
        {Omega(449.0, 1000.0, false, false, 2), 1},
        {Omega(450.0, 1000.0, true, false, 2), -1},   // same x, another direction: not equal
        {Omega(450.0, 800.0, false, false, 2), 1},    // same x, another length: not equal
        {Omega(0.0, 1000.0, false, true, 2), -1},     // an excluded one after it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(infoOmega::Compare(a, c.other), c.expected) << c.other.positionX;
        // Swapping the arguments must flip the sign, or a sort relying on Compare would have no
        // consistent order.
        EXPECT_EQ(infoOmega::Compare(c.other, a), -c.expected) << c.other.positionX;
    }
}

// A new module starts with 20 empty structure component rows and the face flags of a module
// between the unit's ends.
TEST(infoPannelliSezione, ANewModuleHasTwentyEmptyComponentRows)
{
    const infoPannelliSezione module;
    ASSERT_EQ(module.components.size(), 20);
    for (const infoCompStrut& row : module.components) {
        EXPECT_TRUE(row.codeText.isEmpty());
        EXPECT_EQ(row.quantity, 0.0);
        EXPECT_EQ(row.totalPrice, Currency());
    }
    // The first and third flags are off, the other four on.
    EXPECT_EQ(module.faceTakesPanels, (std::array<quint8, 6>{0, 1, 0, 1, 1, 1}));
}

// Not all fields start at zero: flag1 is 1 and a profile's index is -1, so a record cleared to
// zeros differs from a new one.
TEST(ProductionRecords, NewRecordsHaveTheirConstructionDefaults)
{
    const PannelliDim panel;
    EXPECT_EQ(panel.flag1, 1);
    EXPECT_EQ(panel.flag2, 0);
    EXPECT_EQ(panel.standardSize, 0);
    EXPECT_EQ(panel.quantity, 0);
    EXPECT_TRUE(panel.code.isEmpty());
    EXPECT_EQ(panel.price, Currency());

    const ProfiliDim profile;
    EXPECT_EQ(profile.index, -1);
    EXPECT_EQ(profile.total, 0.0);
    EXPECT_TRUE(profile.code.isEmpty() && profile.secondCode.isEmpty());
    EXPECT_TRUE(profile.modules.isEmpty());
}

// Kind() turns a stored 0 into 2 and returns other values as stored. Code that reads the field
// directly sees the 0, so the two can disagree for the same piece.
TEST(BasamentoInfo, AKindOfZeroReadsAsTwo)
{
    const struct
    {
        qint16 stored;
        qint16 read;
    } cases[] = {{0, 2}, {1, 1}, {2, 2}, {3, 3}};
    for (const auto& c : cases) {
        BasamentoInfo piece;
        piece.kind = c.stored;
        EXPECT_EQ(piece.Kind(), c.read) << c.stored;
    }
}
