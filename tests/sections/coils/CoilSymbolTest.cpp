/*
 * Checks how a coil section composes the file name of its symbol, and that the picture behind that
 * name can be loaded and drawn. A name is the kind's FILEGEN entry followed by parts for a
 * separator, an upper row and loose supply, in that order. The fixture points the global drawings
 * path at the source tree and fills the section configuration, which has to happen before a coil
 * is made. The tests go from composed names, over a change of kind and a drawn evaporator, to one
 * sheet of rendered pictures.
 */
#include "app/AppGlobals.h"
#include "app/CEMF.h"
#include "offer/COffer.h"
#include "production/CasingModel.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "support/ReviewImages.h"
#include "support/ScopedSectionConfig.h"
#include "support/SectionRow.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>

namespace {

// The coil kinds with the symbol base names of the sample catalogue, and the shipped symbols.
class CoilSymbolTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The trailing slash matters: file names are appended to this path as they are.
        g_DrawingsPath = DataPath(QStringLiteral("/DWG/"));
        config[SectionType::DirectExpansionCoil].FILEGEN = QStringLiteral("SEZ01");
        config[SectionType::CondenserCoil].FILEGEN = QStringLiteral("SEZ02");
        config[SectionType::CoolingWaterCoil].FILEGEN = QStringLiteral("SEZ03");
        config[SectionType::HeatingWaterCoil].FILEGEN = QStringLiteral("SEZ04");
        config[SectionType::ElectricHeater].FILEGEN = QStringLiteral("SEZ05");
        config[SectionType::RunAroundCoil].FILEGEN = QStringLiteral("SEZ29");
    }
    void TearDown() override { g_DrawingsPath = savedPath; }

    // The composed names end in .emf while the folder is searched for the .svg of the same stem,
    // so SEZ03sep.emf is found as SEZ03sep.svg.
    static bool ShippedSymbol(const QString& emfName)
    {
        QString svg = emfName;
        svg.replace(QStringLiteral(".emf"), QStringLiteral(".svg"));
        return QFile::exists(g_DrawingsPath + svg);
    }

    ScopedSectionConfig config;
    // Initialised while the fixture is constructed, which is before SetUp redirects the path, so
    // TearDown can put the earlier value back.
    QString savedPath = g_DrawingsPath;
};

} // namespace

// The coil stands second in its row (index 1); the upper row starts after the marker's index
// when the marker's flag is 0.
TEST_F(CoilSymbolTest, TheSymbolFollowsSeparatorUpperRowAndLooseSupply)
{
    // Marker index -1 stands for no upper row, 0 is the filter before the coil and 1 the coil
    // itself. With separator 1, index 0, flag 0 and loose supply 1, a cooling coil's name grows as
    // SEZ03, sep, vert, -only. Separator and upper row show for the cooling coil and the
    // evaporator; the heating, electric and recovery coils keep their base name there and take
    // just the -only part.
    const struct
    {
        const char* what;
        int type;
        qint32 separator;
        qint16 markerIndex;
        quint8 markerFlag;
        qint32 componentOnly;
        const char* file;
    } cases[] = {
        {"cooling coil", SectionType::CoolingWaterCoil, 0, -1, 0, 0, "SEZ03.emf"},
        {"cooling coil with separator", SectionType::CoolingWaterCoil, 1, -1, 0, 0, "SEZ03sep.emf"},
        {"cooling coil with separator, upper row", SectionType::CoolingWaterCoil, 1, 0, 0, 0, "SEZ03sepvert.emf"},
        {"the same, loose", SectionType::CoolingWaterCoil, 1, 0, 0, 1, "SEZ03sepvert-only.emf"},
        {"cooling coil, upper row, loose", SectionType::CoolingWaterCoil, 0, 0, 0, 1, "SEZ03vert-only.emf"},
        {"cooling coil, loose", SectionType::CoolingWaterCoil, 0, -1, 0, 1, "SEZ03-only.emf"},
        {"the marker at the coil's own index", SectionType::CoolingWaterCoil, 1, 1, 0, 0, "SEZ03sep.emf"},
        {"the marker's flag set", SectionType::CoolingWaterCoil, 1, 0, 1, 0, "SEZ03sep.emf"},
        {"evaporator with separator, upper row", SectionType::DirectExpansionCoil, 4, 0, 0, 0, "SEZ01sepvert.emf"},
        {"evaporator, loose", SectionType::DirectExpansionCoil, 0, -1, 0, 1, "SEZ01-only.emf"},
        {"heating coil with separator, upper row", SectionType::HeatingWaterCoil, 1, 0, 0, 0, "SEZ04.emf"},
        {"heating coil, loose, upper row", SectionType::HeatingWaterCoil, 1, 0, 0, 1, "SEZ04-only.emf"},
        {"condenser, loose", SectionType::CondenserCoil, 0, -1, 0, 1, "SEZ02-only.emf"},
        {"electric heater, upper row", SectionType::ElectricHeater, 0, 0, 0, 0, "SEZ05.emf"},
        {"recovery coil with separator, upper row", SectionType::RunAroundCoil, 1, 0, 0, 0, "SEZ29.emf"},
        {"recovery coil, loose", SectionType::RunAroundCoil, 0, -1, 0, 1, "SEZ29-only.emf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new offer per case keeps one case's row markers and options out of the next.
        COffer offer;
        BuildSectionRow(offer, {{SectionType::PanelFilter}, {c.type}});
        offer.UnitCasing().m_nSecondRowMarkerPos = c.markerIndex;
        offer.UnitCasing().m_nSecondRowMarker = c.markerFlag;
        auto& coil = dynamic_cast<CBatteriaSect&>(*offer.GetSection(1));
        coil.options.separatorKind = c.separator;
        coil.options.suppliedLoose = c.componentOnly;
        // The markers and options above are written straight into their fields, so the name has to
        // be composed again before it is read.
        coil.UpdateSymbolName(false);
        EXPECT_EQ(coil.m_symbol.fileName, QLatin1String(c.file));
        // Looking for the file separately tells a missing picture from one that is there but does
        // not load.
        EXPECT_TRUE(ShippedSymbol(coil.m_symbol.fileName)) << "data/DWG has the picture";
        EXPECT_TRUE(coil.m_symbol.picture.IsLoaded());
    }
}

TEST_F(CoilSymbolTest, ACoilWithoutUnitHasNoUpperRowAndAKindChangeComposesAgain)
{
    CBatteriaEvapSect evaporator;
    EXPECT_EQ(evaporator.m_symbol.fileName, u"SEZ01sep.emf") << "a new evaporator has its separator";

    CBatteriaSect coil;
    // Set before the kind, because SetCoilType is what composes the name here. The second call
    // then swaps SEZ03 for SEZ04 and keeps the -only part.
    coil.options.suppliedLoose = 1;
    coil.SetCoilType(SectionType::CoolingWaterCoil);
    EXPECT_EQ(coil.m_symbol.fileName, u"SEZ03-only.emf");
    coil.SetCoilType(SectionType::HeatingWaterCoil);
    EXPECT_EQ(coil.m_symbol.fileName, u"SEZ04-only.emf");
    coil.options.suppliedLoose = 0;
    coil.SetCoilType(SectionType::HeatingWaterCoil);
    // With no part to add, the name stays the bare configuration entry without .emf, so this
    // comparison differs from the SEZ04.emf that UpdateSymbolName gives above.
    EXPECT_EQ(coil.m_symbol.fileName, u"SEZ04") << "a heating coil keeps the base's name";
}

// The evaporator's own picture is replaced by the composed symbol as the base draws it.
TEST_F(CoilSymbolTest, TheEvaporatorDrawsItsComposedSymbol)
{
    COffer offer;
    BuildSectionRow(offer, {{SectionType::PanelFilter}, {SectionType::DirectExpansionCoil}});
    // The separator is the one a new evaporator has, so this marker alone turns SEZ01sep into
    // SEZ01sepvert. The test does not call UpdateSymbolName: the name must be right once the
    // section has been drawn.
    offer.UnitCasing().m_nSecondRowMarkerPos = 0;
    CBaseSect& evaporator = *offer.GetSection(1);
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    EXPECT_GT(evaporator.DrawSection(&painter, 10, 20, 0, 220, true), 0);
    painter.end();
    EXPECT_EQ(evaporator.m_symbol.fileName, u"SEZ01sepvert.emf");

    // the picture held is the composed one, not "edsep" (which has a base frame)
    const auto render = [](const CEMF& picture) {
        // Pictures are compared by their pixels, drawn at one fixed size on white.
        QImage out(70, 200, QImage::Format_ARGB32);
        out.fill(Qt::white);
        QPainter p(&out);
        picture.Draw(p, out.rect());
        return out;
    };
    CEMF composed;
    CEMF own;
    ASSERT_TRUE(composed.Load(g_DrawingsPath + QStringLiteral("SEZ01sepvert.emf")));
    ASSERT_TRUE(own.Load(g_DrawingsPath + QStringLiteral("edsep.emf")));
    // Guards the comparison below: if both files looked alike, a match would not tell which one
    // the evaporator holds.
    ASSERT_NE(render(composed), render(own));
    EXPECT_EQ(render(evaporator.m_symbol.picture), render(composed));
}

// Every coil symbol, rendered on one sheet for a person to look at; each has ink on it.
TEST_F(CoilSymbolTest, EveryCoilSymbolRendersOnTheReviewSheet)
{
    QStringList names;
    for (const QString& base : {QStringLiteral("SEZ01"), QStringLiteral("SEZ03")}) {
        for (const QString& variant : {QString(), QStringLiteral("sep"), QStringLiteral("vert"), QStringLiteral("sepvert")}) {
            names << base + variant << base + variant + QStringLiteral("-only");
        }
    }
    names << QStringLiteral("SEZ02") << QStringLiteral("SEZ02-only") << QStringLiteral("SEZ04") << QStringLiteral("SEZ04-only")
          << QStringLiteral("SEZ05") << QStringLiteral("SEZ29") << QStringLiteral("SEZ29-only") << QStringLiteral("ed")
          << QStringLiteral("edsep") << QStringLiteral("fredda");

    constexpr int kCellWidth = 110;
    constexpr int kCellHeight = 240;
    constexpr int kColumns = 8;
    // Rounds up to whole rows: the 26 names give (26 + 7) / 8 = 4 rows, a sheet of 880 x 960
    // pixels.
    const int rows = int((names.size() + kColumns - 1) / kColumns);
    QImage sheet(kColumns * kCellWidth, rows * kCellHeight, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        CEMF picture;
        ASSERT_TRUE(picture.Load(g_DrawingsPath + names[i] + QStringLiteral(".emf")));
        const QRect cell((i % kColumns) * kCellWidth, (i / kColumns) * kCellHeight, kCellWidth, kCellHeight);
        // The symbol ends 210 pixels down its cell and the label starts at 212, so the text is not
        // counted as ink.
        const QRect symbol(cell.left() + 20, cell.top() + 10, 70, 200);
        picture.Draw(painter, symbol);
        painter.drawText(QRect(cell.left(), cell.top() + 212, kCellWidth, 24), Qt::AlignCenter, names[i]);
        int inked = 0;
        // The bounds are inclusive because QRect's bottom() and right() are the last pixel inside.
        // Of the 70 x 200 = 14000 pixels more than 500 must differ from white, which an empty
        // picture fails.
        for (int y = symbol.top(); y <= symbol.bottom(); ++y)
            for (int x = symbol.left(); x <= symbol.right(); ++x)
                inked += sheet.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
        EXPECT_GT(inked, 500);
    }
    // Painting has to be finished before the image is handed on.
    painter.end();
    SaveImageForReview(sheet, QStringLiteral("coil-symbols"));
}
