/*
 * Holds the behaviour shared by the coil sections: design defaults, connection sizes, the module
 * break, air-state points, lengths and side extras, and the check for completeness. Most methods
 * work on the same inputs and rating structs, and a row count of 0 is how they mark a design as
 * void. Loading the model's data comes first, since it sets the air flow, the finned size and the
 * loaded flag; without that flag a coil with rows still counts as incomplete. Several getters also
 * write to the coil, so calling them is not free of effects.
 */
#include "sections/coils/CBatteriaSect.h"

#include "air/UnitFactors.h"
#include "offer/TreatmentDesign.h"
#include "offer/UnitFigures.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/SectionUnit.h"

#include <algorithm>
#include <array>

namespace {

// Outer diameters of the fluid connections by their size text; the first equal text wins.
struct ConnectionSizeRow
{
    const char* text;
    double diameterMm;
};
// Keep the size in step with the rows: more rows than 39 do not compile, while fewer leave entries
// with a null text and 0 mm, which an empty key would match. Texts are compared exactly, inner
// blanks included.
constexpr std::array<ConnectionSizeRow, 39> kConnectionSizes{{
    {"18 mm", 18.0},   {"22 mm", 22.0},   {"28 mm", 28.0},   {"35 mm", 35.0},   {"42 mm", 42.0},
    {"48 mm", 48.0},   {"54 mm", 54.0},   {"80 mm", 80.0},   {"90 mm", 90.0},   {"108 mm", 108.0},
    {"128 mm", 128.0}, {"128 mm", 128.0}, {"1/4", 17.2},     {"1/2", 21.3},     {"3/4", 26.9},
    {"1", 33.7},       {"1 1/4", 42.4},   {"1 1/2", 48.3},   {"2", 60.3},       {"2 1/2", 76.1},
    {"3", 88.9},       {"4", 114.3},      {"5", 141.3},      {"6", 168.3},      {"60 mm", 60.0},
    {"66 mm", 66.0},   {"76 mm", 76.0},   {"2x4", 114.3},    {"DN10", 17.2},    {"DN15", 21.3},
    {"DN20", 26.9},    {"DN25", 33.7},    {"DN32", 42.4},    {"DN40", 48.3},    {"DN50", 60.3},
    {"DN65", 76.1},    {"DN80", 88.9},    {"DN100", 114.3},  {"DN125", 141.3},
}};

// sections a module holds before it may end between a coil and a cooling coil
constexpr int kSectionsBeforeCoilBreak = 7;

// Lengths a coil of many rows needs, mm.
constexpr double kHeatingCoilManyRowsLength = 395.0;
constexpr double kDeepCoilLength = 610.0;
// The row limits are compared with "greater than", so 4 and 8 rows still count as short and 5 and
// 9 are the first to change the length.
constexpr qint16 kHeatingCoilShortRows = 4;
constexpr qint16 kShortCoilRows = 8;
constexpr qint16 kMostRows = 12;

// Extra widths beside the unit, mm: the first side's, and what the second side adds to the
// deepest coil of the unit.
constexpr double kFirstSideExtraMm = 140.0;
constexpr double kSecondSideAllowanceMm = 10.0 + 65.0 + 10.0;
constexpr double kDrainPanLipMm = 20.0;

QString WithoutLeadingBlanks(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    return text.mid(start);
}

} // namespace

CBatteriaSect::CBatteriaSect()
{
    SetNameText(10230);
    m_strLayoutFile = QStringLiteral("batteria0.ogl");
    m_symbol.widthPct = 60;
}

// The two branches do not reset the same fields. Heating leaves the inlet humidity, geometry and
// fin kind as they stand, and cooling leaves the separator kind, so values from an earlier call
// can remain.
void CBatteriaSect::SetCoilType(int code)
{
    if (code == SectionType::HeatingWaterCoil || code == SectionType::CoolingWaterCoil)
        ApplyKind(code);
    else
        m_nTypeCode = code;
    if (code == SectionType::HeatingWaterCoil) {
        inputs.inletAirTempC = -26.0;
        inputs.fluidInletTempC = 60.0;
        inputs.fluidSideValue = 40.0;
        inputs.fluidLimit = 10.0;
        // IsHeatingCoil reads this function and not the type code, so it decides the rules for
        // length, season line and voiding.
        inputs.function = 1;
        options.finPitchMm = 2.0;
        options.separatorKind = 0;
    } else {
        inputs.inletAirTempC = 27.0;
        inputs.fluidInletTempC = 7.0;
        options.finPitchMm = 2.5;
        inputs.fluidSideValue = 12.0;
        inputs.inletHumidity = 50.0;
        options.geometry = 2;
        inputs.function = 2;
        inputs.fluidLimit = 25.0;
        options.finKind = 0;
    }
    UpdateSymbolName(true);
}

double CBatteriaSect::GetConnectionDiameter(bool first)
{
    if (m_nTypeCode == SectionType::DirectExpansionCoil && first)
        return 0.0;
    // The copy is stored in the rating and not just used here, so later readers also find the
    // second size filled. An evaporator asked for its first connection returns before this step.
    if (rating.secondConnectionSize.isEmpty())
        rating.secondConnectionSize = rating.connectionSize;
    const QString& size = first ? rating.connectionSize : rating.secondConnectionSize;
    // an inch size ends in a double quote, sometimes written as an apostrophe
    qsizetype mark = size.indexOf(u'"');
    if (mark < 0)
        mark = size.indexOf(u'\'');
    // The text before the mark becomes the key: 1 1/4" gives "1 1/4" and so 42.4 mm. A DN size is
    // looked up whole, DN50 giving 60.3 mm. Any other text is read as a plain number of
    // millimetres and bypasses the table.
    QString key;
    if (mark >= 0)
        key = size.left(mark);
    else if (size.contains(QLatin1String("DN")))
        key = size;
    else
        return StringToInt(size);
    key = WithoutLeadingBlanks(key);
    for (const ConnectionSizeRow& row : kConnectionSizes) {
        if (key == QLatin1String(row.text))
            return row.diameterMm;
    }
    return -1.0;
}

double CBatteriaSect::GetDutyKw() const
{
    return rating.capacity / kKcalhPerKw;
}

double CBatteriaSect::GetRecoveryEfficiency()
{
    return 0.0;
}

double CBatteriaSect::GetCoilDepth()
{
    return rating.blockDepthMm;
}

bool CBatteriaSect::IsModuleBreakAfter(double moduleLength, int count)
{
    const SectionUnit& offer = Offer();
    const CBaseSect* next = offer.GetNextSection(m_nPosition, 1);
    const CBaseSect* previous = offer.GetPrevSection(m_nPosition, 1);
    // The count must be at least 8, because 7 does not exceed the limit. When one of these
    // conditions fails, the base rule still decides, so this test can only add breaks.
    if (next && count > kSectionsBeforeCoilBreak && moduleLength > offer.Figures().m_nMaxModuleLength
        && next->GetTypeCode() == SectionType::CoolingWaterCoil && !SectionUnit::IsTreatmentSection(previous))
        return true;
    return CBaseSect::IsModuleBreakAfter(moduleLength, count);
}

void CBatteriaSect::AddConnectionPoints()
{
    // a coil not yet rated has no air states, only zeros
    if (!m_pUnit || !IsComplete())
        return;
    // The states are refreshed before they are read, as some coil kinds derive them from the inlet
    // air only at this point.
    UpdateAirStates();
    const bool winter = IsOnWinterLine();
    QList<pnt>& points = m_pUnit->EditTreatment().m_arrSectionPoints;
    points.append({inputs.inletAirTempC, rating.inletRhPct, winter, false});
    points.append({rating.outletAirTempC, rating.outletRhPct, winter, false});
    if (checkInputs.active == 0)
        return;
    points.append({checkInputs.inletAirTempC, checkInputs.inletRhPct, !winter, false});
    points.append({checkResult.outletAirTempC, checkResult.outletRhPct, !winter, false});
}

bool CBatteriaSect::IsOnWinterLine()
{
    if (!m_pUnit || !IsHeatingCoilTypeCode(GetTypeCode()))
        return inputs.winterLine;
    // The role flags depend on the sections before the coil, which may have changed, so they are
    // worked out again on each call. The second post-heating role is tested first because such a
    // coil can carry both flags.
    CheckUpstreamSections();
    if (inputs.upstreamHeated)
        return false;
    return !inputs.postHeating || m_pUnit->Treatment().m_bSizePostHeater != 0;
}

void CBatteriaSect::SetConnectionSide(bool flag)
{
    bool voided = flag;
    if (IsHeatingCoil()) {
        const SectionUnit& offer = Offer();
        const bool sizePostHeater = offer.Treatment().m_bSizePostHeater != 0;
        const bool sizeSecondPostHeater = offer.Treatment().m_nTreatOptionA != 0;
        // With the flag set, a post-heating coil is voided when the unit does not size it, and a
        // second one when its own option is off. With the flag clear, either is voided when the
        // post-heater is sized, and a plain heating coil is voided in any case. The role flags are
        // used as last stored, not refreshed here.
        voided = flag ? (inputs.postHeating && !sizePostHeater) || (inputs.upstreamHeated && !sizeSecondPostHeater)
                      : (inputs.postHeating && sizePostHeater) || (inputs.upstreamHeated && sizePostHeater)
                            || (!inputs.postHeating && !inputs.upstreamHeated);
    }
    if (!voided)
        return;
    inputs.dutyValue = 0.0;
    rating.rows = 0;
}

// The row rules replace the length outright instead of taking the larger value, and the closing
// profile is subtracted afterwards. With a 50 mm profile, a heating coil of 5 rows at the end of a
// module gets 395 - 50 = 345 mm. A fixed production length returns early and leaves the stored
// length untouched.
double CBatteriaSect::GetLength()
{
    if (ReportsProductionLength())
        return m_casing.fixedLengthMm;
    // the module's closing profile is taken off the coil's own length, not off its minimum
    const bool lastInModule = IsLastInModule();
    const double profile = Offer().GetProfileSize();
    double length = CBaseSect::GetLength();
    if (lastInModule)
        length += profile;
    if (IsHeatingCoil()) {
        if (rating.rows > kHeatingCoilShortRows)
            length = kHeatingCoilManyRowsLength;
        if (m_nTypeCode == SectionType::RunAroundCoil && rating.rows > kShortCoilRows)
            length = kDeepCoilLength;
    } else if (rating.rows > kShortCoilRows) {
        length = kDeepCoilLength;
    }
    if (lastInModule)
        length -= profile;
    m_dLength = length;
    return length;
}

double CBatteriaSect::GetSideExtra1()
{
    return kFirstSideExtraMm;
}

double CBatteriaSect::GetSideExtra2()
{
    const SectionUnit& offer = Offer();
    double deepest = 0.0;
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        auto* coil = dynamic_cast<CBatteriaSect*>(offer.GetSection(i));
        if (coil && IsCoilTypeCode(coil->GetTypeCode(), false))
            deepest = std::max(deepest, coil->rating.blockDepthMm);
    }
    // This overwrites the coil's own depth, so GetCoilDepth answers the deepest coil's value from
    // here on.
    rating.blockDepthMm = deepest;
    const double profile = offer.GetProfileSize();
    const double extra = deepest + kSecondSideAllowanceMm + 2.0 * profile - offer.PanelThicknessFromCode(-1);
    // Goes up to the next ten, even from an exact ten. A depth of 200, a profile of 40 and a panel
    // of 25 give 200 + 85 + 80 - 25 = 340, which becomes 350.
    return (TruncateToInt32(extra) / 10 + 1) * 10.0;
}

double CBatteriaSect::GetRowDimension()
{
    return Offer().GetWidth(m_nPosition);
}

void CBatteriaSect::LoadMachineData(int idModel)
{
    const SectionUnit& offer = Offer();
    const int airFlow = offer.GetAirFlow(m_nPosition);
    // The rating holds only for the air flow it was made with, so another flow voids the rows even
    // when the model stays the same.
    if (inputs.airFlowM3h != airFlow) {
        rating.rows = 0;
        inputs.airFlowM3h = airFlow;
    }
    inputs.finnedLengthMm = qint16(TruncateToInt32(GetRowDimension()));
    inputs.finnedHeightMm = qint16(TruncateToInt32(offer.GetInnerHeight(m_nPosition)));
    // The finned size above is refreshed on every call, but the catalogue is read again only for
    // another model or while the coil is not loaded. A coil whose face was empty therefore tries
    // again on the next call.
    if (idModel == m_catalogue.idModelLoaded && m_state.loaded)
        return;
    LoadModelCatalogue(idModel);
    m_state.loaded = int(inputs.finnedLengthMm) * int(inputs.finnedHeightMm) > 0;
    rating.rows = 0;
    inputs.airFlowM3h = airFlow;
}

void CBatteriaSect::LoadModelCatalogue(int idModel)
{
    CBaseSect::LoadMachineData(idModel);
    LoadSheetMetalPieces(-1);
    m_catalogue.idModelLoaded = idModel;
}

// The row count is not cleared here, so a caller that needs the coil to count as unrated has to
// reset it as well.
void CBatteriaSect::ClearDutyAndResults()
{
    rating.capacity = 0;
    inputs.dutyValue = 0.0;
    inputs.airFlowM3h = 0.0;
    inputs.inletAirTempC = 0.0;
    inputs.inletHumidity = 0.0;
    rating.outletAirTempC = 0.0;
    rating.outletRhPct = 0.0;
    rating.fluidFlowLh = 0.0;
    rating.airDropPa = 0.0;
    rating.fluidDropKpa = 0.0;
    rating.fluidVelocityMs = 0.0;
    rating.faceVelocityMs = 0.0;
    inputs.inletHumidityKind = 1;
    inputs.dutyKind = 2;
    rating.stackedCoils = 1;
}

bool CBatteriaSect::IsCompleteAsIs() const
{
    // The lower limit of 1 row is what makes a voided coil, with its rows set to 0, incomplete.
    return m_state.loaded && rating.rows >= 1 && rating.rows <= kMostRows && m_nStatusFlag == 0;
}

bool CBatteriaSect::IsTypeEligible()
{
    return false;
}

double CBatteriaSect::GetDrainPanWidth()
{
    return Offer().GetProfileSize() + kDrainPanLipMm;
}
