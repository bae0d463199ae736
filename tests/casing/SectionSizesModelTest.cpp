#include "casing/SectionSizesModel.h"

#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/SectionRow.h"

#include <QColor>
#include <QSignalSpy>
#include <gtest/gtest.h>

// The editor's section table over a unit of three plenums: the first left out of the production
// grid, the second on the second air path, each with its own name (in the interface language)
// and sizes.

namespace {

class SizedSection : public CBaseSectGrid
{
public:
    using CBaseSectGrid::CBaseSectGrid;

    double GetLength() override { return length; }
    double GetHeight() override { return height; }
    // the printed name, in the language of the documents, is not the window's
    void GetPrintName(QString& text) override { text = QStringLiteral("Sezione ") + m_strName; }

    double length = 0.0;
    double height = 0.0;
};

class SectionSizesModelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        BuildSectionRow<SizedSection>(offer, {{SectionType::Plenum}, {SectionType::Plenum, true}, {SectionType::Plenum}});
        const struct
        {
            const char* name;
            double length;
            double height;
        } sizes[] = {{"Inlet", 300.0, 1200.0}, {"Return plenum", 450.5, 1100.0}, {"Outlet", 600.0, 1250.0}};
        for (int i = 0; i < 3; ++i) {
            auto& section = static_cast<SizedSection&>(*offer.GetSection(i));
            section.m_strName = QString::fromLatin1(sizes[i].name);
            section.length = sizes[i].length;
            section.height = sizes[i].height;
        }
        offer.GetSection(0)->m_casing.editorRow = 0;
        model.Fill(offer);
    }
    QString Cell(int row, int col) const { return model.index(row, col).data().toString(); }
    QColor Colour(int row, int col) const { return model.index(row, col).data(Qt::BackgroundRole).value<QColor>(); }

    COffer offer;
    SectionSizesModel model;
};

} // namespace

TEST_F(SectionSizesModelTest, EachRowIsItsSection)
{
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(Cell(0, SectionSizesModel::Name), QStringLiteral("Inlet"));
    EXPECT_EQ(Cell(1, SectionSizesModel::Name), QStringLiteral("Return plenum"));
    EXPECT_EQ(Cell(1, SectionSizesModel::Length), QStringLiteral("450.5"));
    EXPECT_EQ(Cell(2, SectionSizesModel::Height), QStringLiteral("1250"));
    EXPECT_EQ(model.FirstEditedRow(), 1) << "the first section is left out";
    EXPECT_FALSE(model.IsModified());
}

// The sizes' cells take the colour of the section's place; the name keeps the table's.
TEST_F(SectionSizesModelTest, TheSizesAreColouredByTheSectionsPlace)
{
    const QColor leftOut(0xD8, 0xD8, 0xD8);
    const QColor secondPath(0xD6, 0xE8, 0xFF);
    const QColor firstPath(0xFF, 0xFF, 0xE0);
    for (const int col : {SectionSizesModel::Length, SectionSizesModel::Height}) {
        EXPECT_EQ(Colour(0, col), leftOut);
        EXPECT_EQ(Colour(1, col), secondPath);
        EXPECT_EQ(Colour(2, col), firstPath);
    }
    EXPECT_FALSE(model.index(2, SectionSizesModel::Name).data(Qt::BackgroundRole).isValid());
}

// Letters are no size: refused with a message, the row keeping its size, nothing modified.
TEST_F(SectionSizesModelTest, LettersTypedForASizeAreRefusedAndTheSizeStays)
{
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    for (const char* typed : {"abc", "12 mm", "-", "1,2,3"}) {
        platform::MessageCapture capture;
        EXPECT_FALSE(model.setData(model.index(1, SectionSizesModel::Length), QString::fromLatin1(typed))) << typed;
        EXPECT_EQ(capture.messages().size(), 1) << typed;
        EXPECT_FALSE(model.setData(model.index(1, SectionSizesModel::Height), QString::fromLatin1(typed))) << typed;
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(model.IsModified());
    EXPECT_EQ(model.Sizes(), (QList<SectionProductionSize>{{300.0, 1200.0}, {450.5, 1100.0}, {600.0, 1250.0}}));
}

// A typed size is the row's, not yet the section's; the name cannot be typed over.
TEST_F(SectionSizesModelTest, ATypedSizeIsTheRowsUntilApplied)
{
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.setData(model.index(2, SectionSizesModel::Length), QStringLiteral("650")));
    EXPECT_TRUE(model.IsModified());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.Sizes(), (QList<SectionProductionSize>{{300.0, 1200.0}, {450.5, 1100.0}, {650.0, 1250.0}}));
    EXPECT_EQ(offer.GetSection(2)->GetLength(), 600.0);

    EXPECT_FALSE(model.setData(model.index(2, SectionSizesModel::Name), QStringLiteral("Fan")));
    EXPECT_EQ(model.flags(model.index(2, SectionSizesModel::Name)) & Qt::ItemIsEditable, Qt::NoItemFlags);
    EXPECT_NE(model.flags(model.index(2, SectionSizesModel::Height)) & Qt::ItemIsEditable, Qt::NoItemFlags);

    // the same size again is no change
    model.SetModified(false);
    model.setData(model.index(2, SectionSizesModel::Length), QStringLiteral("650"));
    EXPECT_FALSE(model.IsModified());
}

// Sizes the program sets (loaded executive data) fill the first rows and are no user's change.
TEST_F(SectionSizesModelTest, SetSizesFillTheFirstRows)
{
    model.SetSizes({{310.0, 1210.0}, {460.0, 1110.0}, {610.0, 1260.0}, {999.0, 999.0}});
    EXPECT_EQ(model.Sizes(), (QList<SectionProductionSize>{{310.0, 1210.0}, {460.0, 1110.0}, {610.0, 1260.0}}));
    model.SetSizes({{320.0, 1220.0}});
    EXPECT_EQ(model.Sizes().first(), (SectionProductionSize{320.0, 1220.0}));
    EXPECT_EQ(model.Sizes().last(), (SectionProductionSize{610.0, 1260.0}));
    EXPECT_FALSE(model.IsModified());
}
