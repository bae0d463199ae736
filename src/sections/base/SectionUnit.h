#pragma once

#include "platform/values/Currency.h"

#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <memory>

class CBaseSect;
class CDBCmdBase;
class CasingModel;
class GridCore;
struct OfferHeader;
struct OfferUnitList;
struct EcodesignFigures;
struct MachineLimits;
struct OfferSession;
struct SectionRowState;
struct TreatmentDesign;
struct UnitDrawingState;
struct UnitFigures;
struct UnitLines;
struct UnitRow;
struct infoPannelliSezione;
namespace platform::word { class WordDocument; }

// What a section may ask of the unit that holds it and of the unit's offer: the unit's values, the
// sizes and flows of its parts, the neighbouring sections, the treatment air, the catalogue
// session, the casing, the specification paragraphs, and the few edits a section makes to its
// unit. The offer implements it; a test stands in a unit of its own. Positions are 1-based,
// indexes 0-based, as the offer counts them.
class SectionUnit
{
public:
    virtual ~SectionUnit() = default;

    // What answers for a section that has no unit: an offer without a unit.
    static const SectionUnit& NoUnit();

    // --- The unit's and the offer's values -----------------------------------------------------
    virtual const OfferSession& Session() const = 0;
    virtual const OfferHeader& Header() const = 0;
    virtual const OfferUnitList& Units() const = 0;
    virtual const UnitRow& Unit() const = 0;
    virtual UnitRow& EditUnit() = 0;
    virtual const UnitFigures& Figures() const = 0;
    virtual const UnitDrawingState& Drawing() const = 0;
    virtual const EcodesignFigures& Ecodesign() const = 0;
    virtual const TreatmentDesign& Treatment() const = 0;
    virtual TreatmentDesign& EditTreatment() = 0;
    virtual const MachineLimits& Limits() const = 0;
    virtual const SectionRowState& Row() const = 0;
    virtual SectionRowState& EditRow() = 0;
    virtual const UnitLines& Lines() const = 0;
    // The catalogue statements: the templates database in template mode, else the offers database.
    virtual CDBCmdBase& GetSession() const = 0;

    // --- The section row ---------------------------------------------------------------------------
    // 0-based index, -1 the last, -2 the first; null outside the row.
    virtual CBaseSect* GetSection(int index) const = 0;
    virtual int GetSectionCount() const = 0;
    // The n-th section before or after a 1-based position on the same level (the section itself
    // for n = 0); null past either end and where the walk would leave the upper block of a split.
    virtual CBaseSect* GetPrevSection(int position, int n) const = 0;
    virtual CBaseSect* GetNextSection(int position, int n) const = 0;
    // The fan that serves a position from before it on its level, past plenums and junctions.
    virtual CBaseSect* FindFanBefore(int position) const = 0;
    virtual int GetSplitIndex() const = 0;
    virtual int GetSplitIndexUpper() const = 0;
    // First and last 1-based positions of the row's quarters; -1 none.
    virtual int GetFrontLowerFirstPos() const = 0;
    virtual int GetFrontLowerLastPos() const = 0;
    virtual int GetRearLowerFirstPos() const = 0;
    virtual int GetLowerLastPos() const = 0;
    virtual int GetFrontUpperFirstPos() const = 0;
    virtual int GetFrontUpperLastPos() const = 0;
    virtual int GetRearUpperFirstPos() const = 0;
    virtual int GetRearUpperLastPos() const = 0;
    virtual int HasTreatmentKind(int kind) = 0;
    virtual bool HasComponentOnlySection() const = 0;

    // --- Sizes and flows of the unit's parts ----------------------------------------------------------
    // The positions that stand for the supply part and the return part.
    static constexpr int kSupplyPart = 99;
    static constexpr int kReturnPart = -1;
    // A value of the part that holds a 1-based position (kSupplyPart the supply value, kReturnPart
    // and -2 the return value, after any exchange of the parts): 1 face velocity, 2 air flow,
    // 3 inner height, 4 height, 5 width, 6 inner width, 7 part number.
    virtual double GetPartValue(int kind, int position) const = 0;
    virtual double GetFaceVelocity(int position) const = 0;
    virtual int GetAirFlow(int position) const = 0;
    virtual double GetInnerHeight(int position) const = 0;
    virtual double GetHeight(int position) const = 0;
    double GetHeightForSection(int position) const { return GetHeight(position); }
    virtual double GetHeightPlusPanel(int position) const = 0;
    virtual double GetNetHeight(int position) const = 0;
    // Widths by a row number compared with the split index alone.
    virtual double GetWidth(int row) const = 0;
    double GetWidthForSection(int row) const { return GetWidth(row); }
    virtual double GetWidthPlusPanel(int row) const = 0;
    virtual double GetNetWidth(int row) const = 0;
    virtual double GetRowBaseWidth(int row) const = 0;
    // Panel thickness, mm: 50 for code 1, 100 for code 2, else 0.
    virtual int GetPanelThickness() const = 0;
    int GetPartPanelThickness(int, int) const { return GetPanelThickness(); }
    // the code that stands for the unit's own panel
    static constexpr int kOwnPanelCode = -1;
    // of a code, or of the unit's own code for kOwnPanelCode
    virtual int PanelThicknessFromCode(double code) const = 0;
    // frame profile size, mm: 40 for series 1, 50 for series 2, else 0
    virtual int GetProfileSize() const = 0;
    int GetFrameProfileSize() const { return GetProfileSize(); }

    // Fixed values that the section, production and drawing rules ask of the offer.
    static QString GetSenderId() { return QStringLiteral("110"); }
    static QString GetSecondSenderId() { return QStringLiteral("100"); }
    int GetFixedIntZero(int = 0) const { return 0; }  // the end allowance
    int GetFixedInt50(int = 0) const { return 50; }   // width of an omega profile
    double GetFixedReal50(int = 0, int = 0, int = 0, int = 0) const { return 50.0; }
    double GetFixedReal50B() const { return 50.0; }
    double GetFixedRealZero(int = 0) const { return 0.0; }
    int GetFixedMode2() const { return 2; }
    double GetFixedReal100() const { return 100.0; }  // the sections' profile default
    bool GetFixedFlagZero() const { return false; }

    // --- Casing, sheet metal and drain pans --------------------------------------------------------
    virtual CasingModel& UnitCasing() = 0;
    virtual const CasingModel& UnitCasing() const = 0;
    // Panels of the six faces of every module that holds the section, as the casing model
    // last divided them; 0 before the casing is divided.
    virtual int GetSectionPanelCount(const CBaseSect& section) const = 0;
    // Damper blades over a length in a row along x or a column along y, appended to the
    // module's drawing records.
    virtual void AddBladesAlongX(double x, double y, qint16 view, int length, infoPannelliSezione& module,
                                 int position, int group, const QString& layer) const = 0;
    virtual void AddBladesAlongY(double x, double y, qint16 view, int length, infoPannelliSezione& module,
                                 int position, int group, const QString& layer) const = 0;
    // The next group number for drawing objects produced together.
    virtual qint32 NextObjectGroup() = 0;
    virtual double GetSheetThickness(int code, int kind) const = 0;
    // Cost of that much sheet: area m2, thickness mm, material 1 to 5 (-1 the unit's Viteria
    // material, -2 its drain-pan material); std::out_of_range for any other material.
    virtual Currency GetSheetMetalCost(int material, double area, double thickness) const = 0;
    // Price of a drain pan of that area in a material, its weight through weightKg; it becomes the
    // offer's drain-pan record.
    virtual Currency GetDrainPanPrice(int material, double areaM2, double& weightKg) = 0;
    // A section's own drain pan of another material, priced without becoming the offer's record.
    virtual Currency GetOwnDrainPanPrice(int material, double areaM2, double& weightKg) const = 0;
    // The area of a drain pan under a section of that length at the position, m².
    virtual double DrainPanAreaM2(int position, double lengthMm) const = 0;

    // --- Specification paragraphs -------------------------------------------------------------------
    virtual bool FilterWordSpecificationRows(int key) = 0;
    virtual std::unique_ptr<platform::word::WordDocument> OpenSectionWordDocument(int key) = 0;
    virtual bool FillWordSpecificationMarks(platform::word::WordDocument& document, const CBaseSect* section) = 0;
    virtual bool ReplaceWordPlaceholder(platform::word::WordDocument& document, int n, const QString& text) = 0;
    virtual bool ReplaceWordPlaceholder(platform::word::WordDocument& document, int n, double value, int decimals) = 0;
    virtual void CopyWordParagraph(const platform::word::WordDocument& paragraph) = 0;

    // --- The edits a section makes to its unit -----------------------------------------------------
    virtual void ResetPriceTotal() = 0;
    // A change that may call for a new fan selection: both values go to the document's views.
    virtual void UpdateViews(int beforeSplit, int sectionFlag) = 0;
    // The two sections after a heat recovery section (past junctions) become its fixed companions.
    virtual void SetRecoveryFollowerAccessories(int index) = 0;
    virtual void ClearSectionsOnTop() = 0;
    virtual bool CheckSectionsComplete() = 0;

    // --- Section kinds ---------------------------------------------------------------------------------
    static bool IsCoilSection(const CBaseSect* section, int withElectric);
    static bool IsHeatingSection(const CBaseSect* section);
    static bool IsTreatmentSection(const CBaseSect* section);
    static bool IsHumidifierSection(const CBaseSect* section);
    static bool IsFilterSection(const CBaseSect* section);
    static bool IsPlenumKind(const CBaseSect* section);

    // --- Price detail cells -------------------------------------------------------------------------
    static constexpr Currency kInvalidPrice{-1, -1};     // an incomplete or unpriceable unit
    // One labelled row of a report grid: the label (whole) in column 3, the value
    // in column 18 for layout 2, else 13; bold cells get a bold 8-point font.
    static void FormatGridCell(GridCore& grid, const QString& label, const QString& value,
                               bool bold, int row, int layout);
    // the same with the label as a text of the print language
    static void FormatGridLabelCell(GridCore& grid, int labelText, const QString& value, bool bold,
                                    int row, int layout);
    static void FormatGridValueCell(GridCore& grid, int labelText, double value, bool bold,
                                    int row, int layout);

    // --- Unit sound spectrum ----------------------------------------------------------------------
    // The blocks of the unit's sound spectrum, kSoundBlockSize values each: the octave bands 63 Hz
    // to 8 kHz, then the A-weighted total at kAWeightedTotal and the linear total at kLinearTotal, dB.
    enum SoundBlock { SupplyBeforeFan, SupplyAfterFan, ReturnBeforeFan, ReturnAfterFan, Casing };
    static constexpr std::size_t kSoundBlockSize = 10;
    static constexpr std::size_t kAWeightedTotal = 8;
    static constexpr std::size_t kLinearTotal = 9;

protected:
    SectionUnit() = default;
    SectionUnit(const SectionUnit&) = default;
    SectionUnit& operator=(const SectionUnit&) = default;
};
