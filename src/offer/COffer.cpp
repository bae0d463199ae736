// The offer object: construction, destruction, the new-offer defaults and the catalogue values
// of the unit model.
#include "offer/COffer.h"

#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "app/InterfaceText.h"
#include "platform/settings/Profile.h"
#include "platform/word/WordDocument.h"
#include "production/CasingModel.h"
#include "production/StructureCatalogue.h"
#include "sections/base/CBaseSect.h"
#include "sections/other/CFiltriATasca.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace {

constexpr int kCasingWeightItems = 11;
// Standard sea level pressure; SetDefaults and ResetCasingWorkValues both go back to it.
constexpr double kStandardAirPressurePa = 101325.0;

} // namespace

// The object is made on the first call and shared by later ones, so the offer constructor and its
// side effects run once for it. The caller gets a reference to an object owned here and must not
// delete it.
const SectionUnit& SectionUnit::NoUnit()
{
    // An offer's defaults reset the drawing settings, which are globals of the unit that is open:
    // the empty unit that answers for a section without one keeps them as they are.
    static const std::unique_ptr<const COffer> noUnit = [] {
        // The constructor calls SetDefaults, which sets these four globals to true, false, 1.0 and
        // 100. If the open unit has a zoom factor of 150, construction leaves 100 and the
        // assignments after it bring 150 back. Another global reset in SetDefaults needs its own
        // pair here.
        const bool printScaled = g_bPrintScaledPrn;
        const bool drawXScaled = g_bDrawXScaledPrn;
        const double ratioYX = g_dRatioYX;
        const qint32 zoom = g_nZoomFactor;
        auto empty = std::make_unique<const COffer>();
        g_bPrintScaledPrn = printScaled;
        g_bDrawXScaledPrn = drawXScaled;
        g_dRatioYX = ratioYX;
        g_nZoomFactor = zoom;
        return empty;
    }();
    return *noUnit;
}

// The casing model is created in the initialiser list because the body already works on the
// casing. The body gives values to members that SetDefaults leaves alone, such as the document
// pointer and the price detail flag, and calls SetDefaults with a full reset.
COffer::COffer()
    : m_pCasing(std::make_unique<CasingModel>())
    , m_makeReferenceFilter([] { return std::unique_ptr<CFiltri>(new CFiltriATasca); })
{
    m_ecodesign.m_dSfpLimitTier1 = 0.0;
    m_ecodesign.m_dSfpLimitTier2 = 0.0;
    // Written for the installations that look for it; the program never reads it back.
    platform::profile().writeInt(QStringLiteral("Options"), QStringLiteral("ECPL"), 0);
    // A stored 2 leaves the price detail off and a 3 turns it on; a missing entry counts as 0.
    m_header.m_bPriceDetail = platform::profile().readInt(QStringLiteral("Options"), QStringLiteral("FF"), 0) > 2;
    m_row.m_bSplitSetByFactory = false;
    m_session.m_pDoc = nullptr;
    m_unit.m_bStacked = false;
    // The fill is given a size as well as a value, so the list then has 11 entries, indices 0 to
    // 10.
    UnitCasing().m_arrCasingWeights.fill(0.0, kCasingWeightItems);
    SetDefaults(true);
    m_drawing.m_bmpSectOk.LoadFile(QStringLiteral("bmp/sectok.bmp"));
    m_drawing.m_bmpSectKo.LoadFile(QStringLiteral("bmp/sectko.bmp"));
    m_drawing.m_bmpSectKoL.LoadFile(QStringLiteral("bmp/sectkol.bmp"));
    m_header.m_bHeaderFlag = false;
}

// The sections go first: their destructors may still ask the offer.
COffer::~COffer()
{
    // The destructor's body runs before the members are destroyed, so the casing and the unit data
    // still exist while the sections are cleared.
    ClearSections();
    m_lines.m_arrExtraPrices.clear();
    m_lines.m_arrGlossaryLines.clear();
}

// Changes the name in place: both slashes become hyphens and the listed characters are dropped, so
// "12/2024: A?B" becomes "12-2024 AB". It is meant for a bare file name, since the separators of a
// path would be replaced too.
void COffer::MakeValidFileName(QString& name)
{
    name.replace(u'\\', u'-').replace(u'/', u'-');
    for (const QChar c : {u':', u'*', u'?', u'\'', u'>', u'<', u'|'})
        name.remove(c);
}

// --- New offer and new unit -------------------------------------------------------------------

void COffer::SetDefaults(bool fullReset)
{
    // From here to the fullReset test the values are reset for a new unit as well as for a new
    // offer. What stands after the test survives a new unit, such as the customer's name and the
    // offer's unit rows, so the place of a new field decides whether the next unit inherits it.
    UnitCasing().ResetForNewUnit();
    m_treatment.m_dAirPressure = kStandardAirPressurePa;
    m_unit.m_curTransport = Currency();
    m_figures.m_curDetailValue1 = Currency();
    m_unit.m_bSwapParts = 0;
    m_unit.m_bTopReturnFan = false;
    m_unit.m_bVertical = false;
    m_unit.m_bStacked = false;
    m_session.m_bTemplateMode = false;
    m_session.m_nTemplateHostOffer = -1;
    m_unit.m_nSplitIndex = -1;
    m_unit.m_nSplitMarkPos = -1;
    m_unit.m_nUnitCount = 1;
    m_unit.m_nUnitPos = 1;
    m_session.m_bNewUnit = true;
    m_session.m_bAllComplete = true;
    m_session.m_bUnitReady = true;
    // Clears the flag that keeps MarkChanged quiet, so code that loads an offer has to set it
    // after this reset, not before.
    m_session.m_bLoading = false;
    m_session.m_bProductionMode = false;
    m_bUnitLoadPending = false;
    m_bUnsavedChanges = false;
    // Counted up instead of being set to a fixed value, so whoever remembered an earlier number
    // can tell that the unit was reset since.
    ++m_nUnitGeneration;
    // These four are globals and not members, so resetting or constructing any offer changes them
    // for the whole program.
    g_bPrintScaledPrn = true;
    g_bDrawXScaledPrn = false;
    g_dRatioYX = 1.0;
    g_nZoomFactor = 100;
    m_unit.m_nIdModel = -1;
    m_unit.m_nIdReturnModel = -1;
    m_unit.m_nModelNumber = 0;
    m_unit.m_nAirFlow = 0;
    m_unit.m_nReturnAirFlow = 0;
    m_unit.m_nReturnModelNumber = -12;
    // a unit without a model has no code: a template saved before it is sized is listed without one
    m_unit.m_strModelCode.clear();
    m_unit.m_strReturnModelCode.clear();
    m_unit.m_dWidth = 0.0;
    m_unit.m_dHeight = 0.0;
    m_unit.m_nInnerHeight = 0;
    m_unit.m_nInnerWidth = 0;
    m_unit.m_dReturnWidth = 0.0;
    m_unit.m_dReturnHeight = 0.0;
    m_unit.m_nReturnInnerHeight = 0;
    m_unit.m_nReturnInnerWidth = 0;
    m_unit.m_dFaceVelocity = 0.0;
    m_figures.m_dReturnFaceVelocity = 0.0;
    m_unit.m_dMaxFaceVelocity = 2.5;
    m_figures.m_dUnitLength = 0.0;
    m_unit.m_dUnitHeight = 0.0;
    m_unit.m_dPreviousPrice = 0.0;
    m_figures.m_dUnitWeight = 0.0;
    m_limits.m_dPanel1 = 0.0;
    m_limits.m_dPanel2 = 0.0;
    m_limits.m_nFanMax = 0;
    m_limits.m_nFanMaxZH = 0;
    m_figures.m_nMaxModuleLength = -1;
    m_header.m_dtOffer = QDateTime::currentDateTime();
    // The factors start at 1 and the discounts at 0, values that leave a price as it is.
    m_unit.m_dMultiplier = 1.0;
    m_unit.m_dExchangeRate = 1.0;
    m_header.m_nIdCustomer = 0;
    m_unit.m_nIdCurrency = 11;
    m_unit.m_dDiscount = 0.0;
    m_unit.m_dDiscount1 = 0.0;
    m_unit.m_dDiscount2 = 0.0;
    m_lines.m_arrJunctions.clear();
    m_lines.m_arrInspections.clear();
    m_lines.m_arrExtraJunctions.clear();
    m_lines.m_arrExtraInspections.clear();
    m_row.m_arrTexts.clear();
    m_header.m_nHeaderAux1 = 1;
    m_header.m_nHeaderAux2 = -1;
    m_reportValues = {};
    m_unit.m_nPacking = 0;
    // Cleared for a new unit too, which is why StartNewUnit sets the id aside first; -1 marks an
    // offer that is not stored yet.
    m_header.m_nIdOffer = -1;
    m_units.m_nIdUnitRow = -1;
    m_unit.m_nInspectionSide = 1;
    m_unit.m_nConnectionSide = 1;
    m_unit.m_nAutoJunction = 0;
    m_unit.m_nDrainPanMaterial = 2;
    m_unit.m_nBaseType = 3;
    m_figures.m_curUnitPrice = Currency();
    m_figures.m_curListPrice = Currency();
    m_figures.m_curEuroPrice = Currency();
    m_figures.m_curTransportCost = Currency();
    m_figures.m_curCostTotal = Currency();
    m_figures.m_dPackingVolume = 0.0;
    m_figures.m_dWeightTotals.fill(0.0);
    m_arrSectionsWithoutOwnPrice.clear();
    m_figures.m_curDetailValue2 = Currency();
    m_figures.m_curDetailValue3 = Currency();
    m_header.m_bPrintPrice = true;
    ClearSections();
    m_lines.m_arrExtraPrices.clear();
    m_lines.m_arrGlossaryLines.clear();
    // Comes after the air flows and the sections were reset, because the design data reads
    // GetAirFlow; earlier it could pick up the flow of the previous unit.
    ResetAirDesignData(0);
    ResetAirDesignData(1);
    m_treatment.m_bDesignRecovery = 0;

    m_figures.m_dSoundSpectrum.fill(0.0);
    // a new unit has none of the last unit's fans, recovery or internal drops
    m_ecodesign = EcodesignFigures{};
    // the reference names one unit in the offer's unit list: a new unit has none yet
    m_unit.m_strReference.clear();

    if (!fullReset)
        return;
    m_header.m_nYear = -1;
    m_header.m_strProgrs.clear();
    m_header.m_strCustomer.clear();
    m_header.m_strLocality.clear();
    m_header.m_strCustomerRef.clear();
    m_header.m_strAttention.clear();
    m_header.m_strCopyTo.clear();
    m_header.m_strNotes.clear();
    for (QString& line : m_header.m_strHeaderLines)
        line.clear();
    // The conditions start as interface texts but are stored as strings in the header, so from
    // here on they belong to the offer and can be changed there.
    m_header.m_strValidity = InterfaceText(25060);
    m_header.m_strWarranty = InterfaceText(25070);
    m_header.m_strTransport = InterfaceText(25080);
    m_header.m_strDelivery = InterfaceText(25090);
    m_header.m_strPayment = InterfaceText(25100);
    // The build choices from here on are set only by a full reset, so a further unit in the same
    // offer starts with those of the unit before it.
    m_unit.m_nInnerMaterial = 1;
    m_unit.m_nOuterMaterial = 1;
    m_unit.m_nProfileSeries = 2;
    m_unit.m_nInsulation = 2;
    m_unit.m_nPanelThicknessCode = 2;
    m_unit.m_nConstruction = 0;
    m_unit.m_nScrews = 1;
    m_unit.m_nInfill = 1;
    m_unit.m_nTechCompartment = 0;
    m_unit.m_nMonoblock = 0;
    m_unit.m_nExecution = 0;
    m_lines.m_arrPriceLines.clear();
    m_header.m_bHeaderFlag = false;
    m_header.m_bPrintSummary = false;
    m_header.m_bPrintSummaryOnly = false;
    m_header.m_dOfferDiscount1 = 0.0;
    m_header.m_dOfferDiscount2 = 0.0;
    m_header.m_dOfferDiscount3 = 0.0;
    m_units.m_arrUnitRows.clear();
    // Only the full reset sets this; StartNewUnit works the flag out from the offer id.
    m_session.m_bNewOffer = true;
}

// A much smaller reset than SetDefaults: besides the casing's work values it touches the air
// pressure, the packing and the stacked flag.
void COffer::ResetCasingWorkValues()
{
    UnitCasing().ResetWorkValues();
    m_treatment.m_dAirPressure = kStandardAirPressurePa;
    m_unit.m_nPacking = 0;
    m_unit.m_bStacked = false;
}

void COffer::ResetAirDesignData(int)
{
    ResetSummerDesignData();
    m_treatment.m_bSizeRecovery = 1;
    m_treatment.m_bSizePostHeater = 1;
    m_treatment.m_nTreatOptionA = 0;
    m_treatment.m_nTreatOptionB = 0;
    m_treatment.m_bCheckCoolingCoil = 0;
    const double airFlow = GetAirFlow(99);
    m_treatment.m_dWinterOutdoorTemp = -26.0;
    m_treatment.m_dWinterOutdoorRH = 80.0;
    // Outdoor air gets the whole flow and recirculated air none, in winter as in summer: a flow of
    // 5000 gives 5000 outdoor and 0 recirculated.
    m_treatment.m_dWinterOutdoorFlow = airFlow;
    m_treatment.m_dWinterRecircTemp = 20.0;
    m_treatment.m_dWinterRecircRH = 50.0;
    m_treatment.m_dWinterRecircFlow = 0.0;
    m_treatment.m_dSummerOutdoorTemp = 32.0;
    m_treatment.m_dSummerOutdoorRH = 50.0;
    m_treatment.m_dSummerOutdoorFlow = airFlow;
    m_treatment.m_dSummerRecircTemp = 26.0;
    m_treatment.m_dSummerRecircRH = 50.0;
    m_treatment.m_dSummerRecircFlow = 0.0;
    // Clears the whole array, so it has to stand before the starting values below, which it would
    // wipe out.
    m_treatment.m_dTreatmentValues.fill(0.0);
    m_treatment.m_dTreatmentValues[TreatmentDesign::CheckWaterInletTemp] = 45.0;
    m_treatment.m_dTreatmentValues[16] = 45.0;
    m_treatment.m_dTreatmentValues[TreatmentDesign::Humidification] = 5.0;
}

// Drops the treatment steps and section points and restores the starting conditions. Of the
// treatment values it clears only the entries up to and including SummerOutletRH, hence the count
// of one more than that index; the later entries survive when it runs by itself.
// ResetAirDesignData calls it first and then clears the rest.
void COffer::ResetSummerDesignData(int)
{
    m_treatment.m_arrTreatmentSteps.clear();
    m_treatment.m_arrSectionPoints.clear();
    m_treatment.m_bTreatmentCalc = 1;
    m_treatment.m_dTreatSummerTemp = 32.0;
    m_treatment.m_dTreatSummerRH = 50.0;
    m_treatment.m_dTreatSummerFlow = 0.0;
    m_treatment.m_dTreatWinterTemp = -5.0;
    m_treatment.m_dTreatWinterRH = 80.0;
    // the winter mixture flow and the two air outlets
    std::fill_n(m_treatment.m_dTreatmentValues.begin(), TreatmentDesign::SummerOutletRH + 1, 0.0);
}

void COffer::MarkChanged()
{
    // While an offer is being loaded, filling in its values does not count as an edit. This method
    // only raises the flag; SetDefaults is where it is cleared.
    if (!m_session.m_bLoading)
        m_bUnsavedChanges = true;
}

void COffer::RunWithoutEdit(const std::function<void()>& work)
{
    // The flag gets its earlier value back when the scope is left, even if the work throws. It is
    // not forced to false: changes that were unsaved before the work stay marked as unsaved.
    const QScopedValueRollback keep(m_bUnsavedChanges);
    work();
}

// Empties the unit price alone; the list price, the euro price and the cost total keep their
// values.
void COffer::ResetPriceTotal()
{
    m_figures.m_curUnitPrice = Currency();
}

void COffer::StartNewOffer(bool templateMode)
{
    SetDefaults(true);
    // Set after SetDefaults, which switches the template mode off.
    m_session.m_bTemplateMode = templateMode;
}

void COffer::StartNewUnit(bool templateMode)
{
    // Even the partial reset writes -1 to the offer id, so it is saved here and put back. With id
    // 42 the offer counts as stored and the new-offer flag becomes false; with -1 it becomes true.
    const qint32 idOffer = m_header.m_nIdOffer;
    SetDefaults(false);
    m_header.m_nIdOffer = idOffer;
    // the next save adds the unit to the stored offer; an offer not stored yet is made by it
    m_session.m_bNewOffer = idOffer == -1;
    m_units.m_nIdUnitRow = -1;
    m_session.m_bTemplateMode = templateMode;
}

// --- Catalogue values of the unit model -----------------------------------------------------

void COffer::LoadMachinePanelLimits()
{
    // Done before the query, so the templates are loaded even when the machine is not found.
    StructureCatalogue(UnitCasing()).LoadTemplates();
    CRowset row;
    // A failed query and an unknown model both end the method here: the limits keep their previous
    // values, and the frame, omega and corner codes set at the end are not touched.
    if (!appSessions().m_dbMacchine.query(
            QStringLiteral("SELECT PANNELLO1, PANNELLO2, VENTMAX, VELSERR, PANNELLO3SERR, "
                           "DIMTAGLIOSERR, VENTMAXAT, VENTMIN, VENTMINAT, VENTMAXZH FROM MACCHINE "
                           "WHERE IDMACCHINA = ?"),
            {m_unit.m_nIdModel}, row)
        || !row.hasRow())
        return;
    // A null column keeps the member's present value instead of writing zero. A machine without
    // VENTMAX keeps the earlier m_nFanMax, which is 0 right after SetDefaults.
    const auto takeReal = [&row](int column, double& member) {
        if (!row.isNull(column))
            member = row.toDouble(column);
    };
    const auto takeWhole = [&row](int column, qint32& member) {
        if (!row.isNull(column))
            member = row.toLong(column);
    };
    // Columns are numbered from 1 in the order of the SELECT, so VELSERR, the fourth, goes to the
    // damper velocity. A column inserted into the query shifts the numbers after it.
    takeReal(1, m_limits.m_dPanel1);
    takeReal(2, m_limits.m_dPanel2);
    takeWhole(3, m_limits.m_nFanMax);
    takeReal(4, m_limits.m_dDamperVelocity);
    takeReal(5, m_limits.m_dDamperPanel3);
    takeReal(6, m_limits.m_dDamperCut);
    takeWhole(7, m_limits.m_nFanMaxAT);
    takeWhole(8, m_limits.m_nFanMin);
    takeWhole(9, m_limits.m_nFanMinAT);
    takeWhole(10, m_limits.m_nFanMaxZH);
    UnitCasing().m_strFrameProfileCode = QStringLiteral("/");
    UnitCasing().m_strOmegaCode = QStringLiteral("/");
    UnitCasing().m_strCornerCode = QStringLiteral("/");
}

void COffer::LoadPackingTime()
{
    // Set to zero first, so a failed query or an unknown machine gives 0 and not the time of the
    // last model, unlike the panel limits above.
    m_limits.m_dPackingTime = 0.0;
    CRowset row;
    if (appSessions().m_dbMacchine.query(
            QStringLiteral("SELECT TEMPOIMBALLO FROM MACCHINE WHERE IDMACCHINA = ?"), {m_unit.m_nIdModel},
            row)
        && row.hasRow())
        m_limits.m_dPackingTime = row.toDouble(1);
}

