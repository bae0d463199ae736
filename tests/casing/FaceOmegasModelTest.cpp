#include "casing/FaceOmegasModel.h"

#include "platform/messages/MessageBox.h"
#include "production/infoPannelliSezione.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

// The editor's omega table over two modules: on the long side "HS" (face index 1) module 1 has
// vertical omegas at 150 and 550 mm, module 2 one at 100 mm; module 1's end face "OP" (index 2)
// one at 300 mm; module 2 stands beside a partition wall, a seventh face with an omega at 40 mm.

namespace {

using Place = FaceOmegasModel::Place;
constexpr int kSide = 1;
constexpr int kEnd = 2;
constexpr int kWall = 6;

void Add(infoPannelliSezione& module, int face, double x, qint32 profileType = 0)
{
    // the part flags and panels a casing build gives an omega, which the table does not keep
    module.faces[face].AddOmega(x, 0.0, 980.0, false, 2, 0, 1, false, false, 1, profileType, 7.5, 3);
}

QList<double> Xs(const infoPareteSezione& face)
{
    QList<double> xs;
    for (const infoOmega& omega : face.omegas)
        xs.append(omega.positionX);
    return xs;
}

class FaceOmegasModelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        modules.resize(2);
        Add(modules[0], kSide, 150.0, 4);
        Add(modules[0], kSide, 550.0);
        Add(modules[1], kSide, 100.0);
        Add(modules[0], kEnd, 300.0);
        modules[1].faces.append(infoPareteSezione(kWall + 1));
        Add(modules[1], kWall, 40.0);
        model.SetModuleText(QStringLiteral("Module %1"));
        model.Fill(modules, kSide);
    }
    QString Cell(int row, int col) const { return model.index(row, col).data().toString(); }

    QList<infoPannelliSezione> modules;
    FaceOmegasModel model;
};

} // namespace

TEST_F(FaceOmegasModelTest, EachRowIsAnOmegaOfTheShownFace)
{
    ASSERT_EQ(model.rowCount(), 3);
    const Place places[] = {{0, kSide, 0}, {0, kSide, 1}, {1, kSide, 0}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(model.PlaceAt(row), places[row]) << row;
        EXPECT_EQ(model.RowOf(places[row]), row);
        EXPECT_EQ(Cell(row, FaceOmegasModel::Face), QStringLiteral("HS"));
    }
    EXPECT_EQ(Cell(1, FaceOmegasModel::X), QStringLiteral("550"));
    EXPECT_EQ(Cell(2, FaceOmegasModel::ModuleName), QStringLiteral("Module 2"));
    EXPECT_EQ(Cell(0, FaceOmegasModel::Length), QStringLiteral("980"));
    EXPECT_EQ(model.index(0, FaceOmegasModel::Horizontal).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(model.RowOf({0, kEnd, 0}), -1) << "another face's omega has no row";

    model.Fill(modules, kEnd);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.PlaceAt(0), (Place{0, kEnd, 0}));
    EXPECT_EQ(Cell(0, FaceOmegasModel::X), QStringLiteral("300"));
}

// A typed position is the row's until the omegas are written back, then its omega's; the
// written omegas keep their profile type and lose what the build derived.
TEST_F(FaceOmegasModelTest, APositionTypedIntoARowMovesItsOmegaWhenWritten)
{
    QSignalSpy edited(&model, &FaceOmegasModel::positionEdited);
    EXPECT_TRUE(model.setData(model.index(0, FaceOmegasModel::X), QStringLiteral("170.5"), Qt::EditRole));
    EXPECT_EQ(edited.count(), 1);
    EXPECT_EQ(edited.at(0).at(0).toInt(), 0);
    EXPECT_TRUE(model.IsModified());
    EXPECT_EQ(model.OmegaAt(0).positionX, 170.5);
    EXPECT_EQ(modules[0].faces[kSide].omegas[0].positionX, 150.0);

    model.WriteTo(modules, false);
    EXPECT_EQ(Xs(modules[0].faces[kSide]), (QList<double>{170.5, 550.0}));
    EXPECT_EQ(Xs(modules[1].faces[kSide]), QList<double>{100.0});
    const infoOmega& written = modules[0].faces[kSide].omegas[0];
    EXPECT_EQ(written.profileType, 4);
    EXPECT_EQ(written.panelCount, 0);
    EXPECT_EQ(written.lowPanel, -1);
    EXPECT_EQ(written.highPanel, -1);
    EXPECT_EQ(written.flag, 0);
    EXPECT_EQ(written.value, 0.0);
    EXPECT_EQ(written.reference, -1);
    EXPECT_EQ(Xs(modules[0].faces[kEnd]), QList<double>{300.0}) << "another face stays as it was";

    // the same value again is no edit
    model.SetModified(false);
    model.setData(model.index(0, FaceOmegasModel::X), QStringLiteral("170.5"), Qt::EditRole);
    EXPECT_EQ(edited.count(), 1);
    EXPECT_FALSE(model.IsModified());
}

// Letters are no position: refused with a message, the omega where it was, nothing modified.
TEST_F(FaceOmegasModelTest, LettersTypedForAPositionAreRefusedAndTheOmegaStays)
{
    QSignalSpy edited(&model, &FaceOmegasModel::positionEdited);
    for (const char* typed : {"abc", "150x", "--1"}) {
        platform::MessageCapture capture;
        EXPECT_FALSE(model.setData(model.index(0, FaceOmegasModel::X), QString::fromLatin1(typed), Qt::EditRole))
            << typed;
        EXPECT_EQ(capture.messages().size(), 1) << typed;
    }
    EXPECT_EQ(edited.count(), 0);
    EXPECT_FALSE(model.IsModified());
    EXPECT_EQ(model.OmegaAt(0).positionX, 150.0);
}

TEST_F(FaceOmegasModelTest, ATickedBoxIsTheRowsOmegasFlagButNoMove)
{
    QSignalSpy edited(&model, &FaceOmegasModel::positionEdited);
    EXPECT_TRUE(model.setData(model.index(1, FaceOmegasModel::DivisionOnly), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(model.OmegaAt(1).divisionOnly, 1);
    EXPECT_TRUE(model.IsModified());
    EXPECT_EQ(edited.count(), 0);
    EXPECT_FALSE(model.setData(model.index(1, FaceOmegasModel::Face), QStringLiteral("OP"), Qt::EditRole));
    EXPECT_EQ(model.flags(model.index(1, FaceOmegasModel::ModuleName)) & Qt::ItemIsEditable, Qt::NoItemFlags);

    model.WriteTo(modules, true);
    EXPECT_EQ(modules[0].faces[kSide].omegas[1].divisionOnly, 1);
}

// The rows are the user's omegas through a new division of the casing: written back over faces
// laid out anew, every face takes its own again; a module the casing lost takes nothing, and a
// partition wall's face keeps its omegas.
TEST_F(FaceOmegasModelTest, WrittenBackOverANewDivisionEveryFaceTakesItsOwn)
{
    model.RemoveShownRows({0, 2});
    EXPECT_TRUE(model.IsModified());
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.PlaceAt(0), (Place{0, kSide, 1}));
    infoOmega added;
    added.positionX = 900.0;
    added.horizontal = 1;
    model.Append(0, kSide, added);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.PlaceAt(1), (Place{0, kSide, -1}));

    QList<infoPannelliSezione> divided(1);
    Add(divided[0], kSide, 700.0);
    Add(divided[0], kEnd, 800.0);
    divided[0].faces.append(infoPareteSezione(kWall + 1));
    Add(divided[0], kWall, 60.0);
    model.WriteTo(divided, true);
    EXPECT_EQ(Xs(divided[0].faces[kSide]), (QList<double>{550.0, 900.0}));
    EXPECT_EQ(divided[0].faces[kSide].omegas[1].horizontal, 1);
    EXPECT_EQ(Xs(divided[0].faces[kEnd]), QList<double>{300.0});
    EXPECT_EQ(Xs(divided[0].faces[kWall]), QList<double>{60.0});
}

// Written for the shown face only, the other faces keep what the casing holds.
TEST_F(FaceOmegasModelTest, WrittenForTheShownFaceTheOthersStay)
{
    modules[0].faces[kEnd].omegas[0].positionX = 333.0;
    model.WriteTo(modules, false);
    EXPECT_EQ(Xs(modules[0].faces[kEnd]), QList<double>{333.0});
    model.WriteTo(modules, true);
    EXPECT_EQ(Xs(modules[0].faces[kEnd]), QList<double>{300.0});
}

// An omega moved in the casing along with an edited one: its row reads it again.
TEST_F(FaceOmegasModelTest, ARowRereadsItsOmegaMovedInTheCasing)
{
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    infoOmega& moved = modules[1].faces[kSide].omegas[0];
    moved.positionX = 120.0;
    moved.length = 960.0;
    model.Reread(modules, {1, kSide, 0});
    EXPECT_EQ(Cell(2, FaceOmegasModel::X), QStringLiteral("120"));
    EXPECT_EQ(Cell(2, FaceOmegasModel::Length), QStringLiteral("960"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Cell(0, FaceOmegasModel::X), QStringLiteral("150"));
}
