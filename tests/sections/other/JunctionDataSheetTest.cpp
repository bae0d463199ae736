#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/grid/GridPrinter.h"
#include "sections/other/CGiunzioneSect.h"
#include "sections/other/CIspezione.h"
#include "support/AccessoryCatalogueRow.h"
#include "support/SampleLanguages.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <tuple>

namespace {

struct LanguageCase
{
    const char* language;
    QList<QStringList> rows; // the filled data sheet, row by row
};

void PrintTo(const LanguageCase& value, std::ostream* out)
{
    *out << value.language;
}

// The sample languages with the case's print language, and the shipped layouts as the report
// folder.
template <class Case>
class DataSheetTest : public testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(languages.ready()) << qPrintable(languages.problem());
        previousReportPath = theApp.m_strReportPath;
        theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
    }
    void TearDown() override { theApp.m_strReportPath = previousReportPath; }

    SampleLanguages languages{QStringLiteral("English"), QString::fromLatin1(this->GetParam().language)};
    QString previousReportPath;
};

// The junction of a sample unit (filter, junction, fan) prints its data sheet from the shipped
// layout, in the print language, and keeps the printed page as a PDF and a picture.
class JunctionDataSheet : public DataSheetTest<LanguageCase>
{
};

// The filled sheet as it reads: on the report's raster its label, text and note columns start at
// raster columns 1, 14 and 40, and its title takes the first two rows.
QList<QStringList> Cells(const CCoreGrid& grid)
{
    QList<QStringList> rows;
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        if (row == 2)
            continue;
        QStringList cells;
        for (int col : {1, 14, 40})
            cells.append(grid.GetValueRowCol(row, col));
        rows.append(cells);
    }
    return rows;
}

// the share of the picture's pixels inside rect that are not white
double InkShare(const QImage& image, const QRect& rect)
{
    int ink = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            ink += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    }
    return double(ink) / (rect.width() * rect.height());
}

// Prints the filled sheet to a PDF and a picture kept among the test artefacts, and checks the
// page: one page, the title and its rule, white below the rows.
void PrintAndCheck(const CCoreGrid& sheet, const QString& name)
{
    GridPrinter printer(sheet);
    const QString pdf = TestArtefactPath(name + QStringLiteral(".pdf"));
    QString error;
    ASSERT_TRUE(printer.PrintToPdf(pdf, &error)) << qPrintable(error);
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));

    const QImage page = printer.PageImage(0, 96);
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(printer.PageImage(1, 96).isNull()) << "one page";
    ASSERT_TRUE(page.save(TestArtefactPath(name + QStringLiteral(".png"))));
    // the title's rule runs under the 40-pixel margin and the title's two 17-pixel rows, across
    // 41 raster columns of 15 pixels; below the last row the page stays white
    double rule = 0.0;
    for (int y = 70; y <= 78; ++y)
        rule = std::max(rule, InkShare(page, QRect(40, y, 615, 1)));
    EXPECT_GT(rule, 0.9);
    EXPECT_GT(InkShare(page, QRect(40, 40, 615, 34)), 0.01) << "the title";
    EXPECT_EQ(InkShare(page, QRect(0, 200, page.width(), page.height() - 200)), 0.0);
}

} // namespace

TEST_P(JunctionDataSheet, FillsAndPrintsTheSampleLayout)
{
    COffer unit;
    unit.CreateSection(10, -1);
    CBaseSect* junction = unit.CreateSection(25, -1);
    unit.CreateSection(21, -1);
    ASSERT_TRUE(dynamic_cast<CGiunzioneSect*>(junction));
    ASSERT_EQ(junction->GetPosition(), 2);

    ASSERT_TRUE(junction->LoadGridTemplate());
    junction->ApplyGridCellCodes(nullptr);
    const CCoreGrid& sheet = junction->m_gridDataSheet;
    EXPECT_EQ(Cells(sheet), GetParam().rows);
    PrintAndCheck(sheet, QStringLiteral("junction-data-sheet-%1").arg(QString::fromLatin1(GetParam().language)));
}

INSTANTIATE_TEST_SUITE_P(
    PrintLanguages, JunctionDataSheet,
    testing::Values(
        LanguageCase{"English",
                     {{"Junction", "", ""},
                      {"Position in the unit", "2", ""},
                      {"Construction", "Joint between two transport modules", ""},
                      {"", "Frame profiles bolted together, gasket fitted on site", ""},
                      {"", " ", ""},
                      {"", " ", " "}}},
        LanguageCase{"Italiano",
                     {{"Giunzione", "", ""},
                      {"Posizione nell'unità", "2", ""},
                      {"Costruzione", "Giunzione tra due moduli di trasporto", ""},
                      {"", "Profili del telaio imbullonati, guarnizione montata in cantiere", ""},
                      {"", " ", ""},
                      {"", " ", " "}}},
        LanguageCase{"Finnish",
                     {{"Liitososa", "", ""},
                      {"Sijainti koneessa", "2", ""},
                      {"Rakenne", "Liitos kahden kuljetusmoduulin välillä", ""},
                      {"", "Runkoprofiilit pultataan yhteen, tiiviste asennetaan työmaalla", ""},
                      {"", " ", ""},
                      {"", " ", " "}}}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.language); });

namespace {

struct AccessSheetCase
{
    const char* language;
    QList<QStringList> inspection; // with a porthole and a light
    QList<QStringList> lamp;
};

void PrintTo(const AccessSheetCase& value, std::ostream* out)
{
    *out << value.language;
}

// The lamp's two kinds as the sample catalogue lists them (lamps, door safety switch), the
// defaults first, each printed whatever is chosen.
QList<CAccessoriADOAccessor> SampleLampChoices()
{
    QList<CAccessoriADOAccessor> rows;
    for (const auto& [kind, value, isDefault] : {std::tuple{310, 9019, true}, std::tuple{310, 9020, false},
                                                 std::tuple{311, 9021, true}, std::tuple{311, 9022, false}}) {
        CAccessoriADOAccessor row = AccessoryCatalogueRow(SectionType::UvLamp, kind, value, isDefault);
        row.textNumber = 510000 + value;
        row.printAlways = true;
        rows.append(row);
    }
    return rows;
}

// The inspection and the UV lamp of a sample unit (filter, section, fan) print their data sheets.
class AccessSectionDataSheet : public DataSheetTest<AccessSheetCase>
{
};

} // namespace

TEST_P(AccessSectionDataSheet, FillsAndPrintsTheSampleLayouts)
{
    const QString language = QString::fromLatin1(GetParam().language);
    for (const int type : {SectionType::Inspection, SectionType::UvLamp}) {
        COffer unit;
        unit.CreateSection(SectionType::PanelFilter, -1);
        CBaseSect* section = unit.CreateSection(type, -1);
        unit.CreateSection(SectionType::Fan, -1);
        ASSERT_EQ(section->GetPosition(), 2);
        const bool inspection = type == SectionType::Inspection;
        if (inspection) {
            section->SetAccessoryValue(CIspezione::kPortholeKind, CIspezione::kPorthole);
            section->SetAccessoryValue(CIspezione::kLightKind, CIspezione::kLight);
        } else {
            section->LoadAccessoryCatalogue(SampleLampChoices());
        }

        ASSERT_TRUE(section->LoadGridTemplate()) << type;
        section->ApplyGridCellCodes(nullptr);
        const CCoreGrid& sheet = section->m_gridDataSheet;
        EXPECT_EQ(Cells(sheet), inspection ? GetParam().inspection : GetParam().lamp) << type;
        PrintAndCheck(sheet, QStringLiteral("%1-data-sheet-%2")
                                 .arg(inspection ? QStringLiteral("inspection") : QStringLiteral("uv-lamp"), language));
    }
}

INSTANTIATE_TEST_SUITE_P(
    PrintLanguages, AccessSectionDataSheet,
    testing::Values(
        AccessSheetCase{"English",
                        {{"Inspection section", "", ""},
                         {"Position in the unit", "2", ""},
                         {"Construction", "Section with a hinged access door", ""},
                         {"Equipment", "Porthole in the door", ""},
                         {"", "Inside light, 230 V", ""}},
                        {{"UV lamp", "", ""},
                         {"Position in the unit", "2", ""},
                         {"Construction", "Section with a hinged access door", ""},
                         {"Equipment", "One UV-C lamp (sample)", ""},
                         {"", "No door safety switch (sample)", ""},
                         {"", " ", ""},
                         {"", "Inside light with switch, 230 V", ""}}},
        AccessSheetCase{"Italiano",
                        {{"Sezione di ispezione", "", ""},
                         {"Posizione nell'unità", "2", ""},
                         {"Costruzione", "Sezione con porta d'ispezione incernierata", ""},
                         {"Dotazioni", "Oblò nella porta", ""},
                         {"", "Luce interna, 230 V", ""}},
                        {{"Lampada UV", "", ""},
                         {"Posizione nell'unità", "2", ""},
                         {"Costruzione", "Sezione con porta d'ispezione incernierata", ""},
                         {"Dotazioni", "Una lampada UV-C (esempio)", ""},
                         {"", "Senza microinterruttore porta (esempio)", ""},
                         {"", " ", ""},
                         {"", "Luce interna con interruttore, 230 V", ""}}},
        AccessSheetCase{"Finnish",
                        {{"Huolto-osa", "", ""},
                         {"Sijainti koneessa", "2", ""},
                         {"Rakenne", "Osa saranoidulla huolto-ovella", ""},
                         {"Varusteet", "Tarkastusikkuna ovessa", ""},
                         {"", "Sisävalo, 230 V", ""}},
                        {{"UV-lamppu", "", ""},
                         {"Sijainti koneessa", "2", ""},
                         {"Rakenne", "Osa saranoidulla huolto-ovella", ""},
                         {"Varusteet", "Yksi UV-C-lamppu (esimerkki)", ""},
                         {"", "Ei oven turvakytkintä (esimerkki)", ""},
                         {"", " ", ""},
                         {"", "Sisävalo kytkimellä, 230 V", ""}}}),
    [](const testing::TestParamInfo<AccessSheetCase>& info) { return std::string(info.param.language); });
