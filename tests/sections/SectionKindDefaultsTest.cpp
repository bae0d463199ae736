/*
 * Checks what a freshly built section of each kind holds before anyone edits it. A table pairs a
 * factory with the expected values, and the single test builds each section and compares it field
 * by field. The fixture first replaces the global section configuration with records whose symbol
 * names follow from their codes, which is where expected names such as "sym5" come from. The
 * sections must therefore be built inside the test body, after SetUp, and the fixture puts the
 * former configuration back afterwards.
 */
#include "app/infoCfgSezione.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifUgelli.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/coils/CBatteriaCondSect.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/fans/CVentMandata.h"
#include "sections/mixing/CCamereMiscela.h"
#include "sections/other/CFiltriACella.h"
#include "sections/other/CFiltriACellaTasca.h"
#include "sections/other/CFiltriATasca.h"
#include "sections/other/CFiltriAssoluti.h"
#include "sections/other/CFiltriCarboneAttivo.h"
#include "sections/other/CFiltriRotativi.h"
#include "sections/other/CGiunzioneSect.h"
#include "sections/other/CIspezione.h"
#include "sections/other/CLampada.h"
#include "sections/other/CMultizonaSect.h"
#include "sections/other/CPlenum.h"
#include "sections/other/CSilenziatore.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One table row. The code only labels a failure; the comparison uses typeCode, and the two can
// differ: the rows for 3 and 4 both expect 0.
struct KindDefaults
{
    int code;                                   // the type code the new section is made for
    // Held as a callable because the table is initialised before any SetUp runs. A section built
    // at that moment would not see the fixture's configuration records.
    std::function<std::unique_ptr<CBaseSect>()> create;
    int typeCode;                               // what the new object answers
    int nameText;
    const char* layoutFile;
    const char* symbol;                         // symbol file name after construction
    int symbolWidth;
    int inspectionNeighbour;
};

// Turns constructor arguments into a factory that makes a new T at each call. T is named by the
// caller and the argument types are deduced: Make<CCamereMiscela>(6, true) gives a callable that
// runs new CCamereMiscela(6, true).
template <typename T, typename... Args>
std::function<std::unique_ptr<CBaseSect>()> Make(Args... args)
{
    // The arguments are captured by value, since the parameters of Make are gone by the time the
    // test calls the factory.
    return [=] { return std::unique_ptr<CBaseSect>(new T(args...)); };
}

// Code 16 is a CPlenum changed after construction, so it needs its own factory. Rows 16 and 24
// thus share a class, layout and symbol but differ in type code and name text (10350 against
// 10355).
std::unique_ptr<CBaseSect> MakeEmptySection()
{
    auto plenum = std::make_unique<CPlenum>();
    plenum->InitAsEmptySection();
    return plenum;
}

// A new section of every type code the offer creates, as the offer creates it.
const KindDefaults kKinds[] = {
    {1, Make<CBatteriaEvapSect>(), 1, 10200, "BatteriaRaffreddamentoEspDiretta.ogl", "sym1", 60, 0},
    {2, Make<CBatteriaCondSect>(), 2, 10210, "BattRiscCondensaz.ogl", "sym2", 60, 0},
    // the water coils take their kind when their form is made
    {3, Make<CBatteriaSect>(), 0, 10230, "batteria0.ogl", "", 60, 0},
    {4, Make<CBatteriaSect>(), 0, 10230, "batteria0.ogl", "", 60, 0},
    {5, Make<CBatteriaElettricaSect>(), 5, 10240, "BattElet.ogl", "sym5", 60, 0},
    {6, Make<CCamereMiscela>(6, true), 6, 10250, "CamereMiscela1.ogl", "sym6", 20, 0},
    {7, Make<CCamereMiscela>(7, true), 7, 10260, "CamereMiscela2.ogl", "sym7", 20, 0},
    {8, Make<CCamereMiscela>(8, true), 8, 10270, "CamereMiscela.ogl", "sym8", 20, 0},
    {9, Make<CFiltriCarboneAttivo>(), 9, 10280, "FiltroGenerico.ogl", "sym9", 50, 2},
    {10, Make<CFiltriACella>(), 10, 10290, "FiltroGenerico.ogl", "sym10", 20, 0},
    {11, Make<CFiltriATasca>(), 11, 10310, "FiltroGenerico.ogl", "sym11", 50, 2},
    {12, Make<CFiltriACellaTasca>(), 12, 10300, "FiltroGenerico.ogl", "sym12", 50, 2},
    {13, Make<CFiltriAssoluti>(), 13, 10320, "FiltroGenerico.ogl", "sym13", 45, 2},
    {14, Make<CFiltriRotativi>(), 14, 10330, "FiltroRotativo.ogl", "sym14", 50, 1},
    {15, Make<CMultizonaSect>(), 15, 10340, "multizona.ogl", "sym15", 120, 0},
    {16, MakeEmptySection, 16, 10350, "Plenum.ogl", "sym16", 40, 0},
    {17, Make<CUmidifVapore>(), 17, 10360, "umidifvapore.ogl", "sym17", 20, 0},
    {18, Make<CUmidifPacco>(), 18, 10370, "umidifpacco.ogl", "sym18", 20, 0},
    {19, Make<CUmidifUgelli>(), 19, 10380, "UmidifUgelli.ogl", "sym19", 20, 0},
    {20, Make<CSilenziatore>(), 20, 10390, "Silenziatore.ogl", "sym20", 40, 0},
    {21, Make<CVentMandata>(), 21, 10400, "ventilatore.ogl", "sym21", 120, 0},
    {22, Make<CRecupStaticoSect>(), 22, 10410, "RecStatico.ogl", "stat1.emf", 130, 0},
    {23, Make<CRecupRotativoSect>(), 23, 10415, "RecRotativo.ogl", "sym23", 100, 0},
    // the plenum keeps the symbol composed for the empty section it is built on
    {24, Make<CPlenum>(), 24, 10355, "Plenum.ogl", "sym16", 40, 0},
    {25, Make<CGiunzioneSect>(), 25, 10420, "Giunzione.ogl", "sym25", 20, 0},
    {26, Make<CIspezione>(), 26, 10430, "Ispezione.ogl", "sym26", 40, 0},
    {29, Make<CBatteriaRecuperoSect>(), 29, 10440, "BRecupero.ogl", "sym29", 60, 0},
    {32, Make<CLampada>(), 32, 10445, "lampada.ogl", "sym32", 40, 0},
};

class SectionKindDefaults : public testing::Test
{
protected:
    void SetUp() override
    {
        // The copy must be taken before the clear; it keeps the former records while the global
        // list is refilled.
        m_saved = g_SectionConfig;
        g_SectionConfig.clear();
        // Fills codes 1 to 32 without gaps, so 27, 28, 30 and 31 have a record too although the
        // table has no row for them. Code 5, for example, gets the symbol file "sym5".
        for (int code = 1; code <= 32; ++code) {
            infoCfgSezione record;
            record.IDSEZIONE = code;
            record.FILEGEN = QStringLiteral("sym%1").arg(code);
            g_SectionConfig.append(record);
        }
    }
    void TearDown() override { g_SectionConfig = m_saved; }

private:
    QList<infoCfgSezione> m_saved;
};

} // namespace

TEST_F(SectionKindDefaults, NewSectionOfEveryTypeCode)
{
    for (const KindDefaults& kind : kKinds) {
        // Adds the code to each failure message of this pass. As the checks are EXPECT and not
        // ASSERT, one wrong kind does not hide the ones after it.
        SCOPED_TRACE(kind.code);
        const std::unique_ptr<CBaseSect> section = kind.create();
        EXPECT_EQ(section->GetTypeCode(), kind.typeCode);
        EXPECT_EQ(section->m_nNameText, kind.nameText);
        // Only the presence of a name is checked here; the text number above is what tells the
        // kinds apart.
        EXPECT_FALSE(section->m_strName.isEmpty());
        EXPECT_EQ(section->m_strLayoutFile, kind.layoutFile);
        EXPECT_EQ(section->m_strSymbolFileName, kind.symbol);
        EXPECT_EQ(section->m_nSymbolWidth, kind.symbolWidth);
        EXPECT_EQ(section->m_nInspectionNeighbour, kind.inspectionNeighbour);
        // what every new section shares
        EXPECT_EQ(section->GetPosition(), 0);
        EXPECT_EQ(section->m_pOffer, nullptr);
        EXPECT_TRUE(section->m_mapAccessories.isEmpty());
        EXPECT_FALSE(section->IsComplete());
        EXPECT_FALSE(section->HasGroupIndex());
        EXPECT_TRUE(section->m_bDraggable && section->m_bHasMenu && section->m_bSelectable);
    }
}
