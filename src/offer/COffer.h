#pragma once

#include "app/Currencies.h"
#include "offer/CurrencyTotals.h"
#include "offer/OfferSession.h"
#include "offer/OfferHeader.h"
#include "offer/OfferUnitList.h"
#include "offer/UnitRow.h"
#include "offer/UnitFigures.h"
#include "offer/UnitDrawingState.h"
#include "offer/EcodesignFigures.h"
#include "offer/TreatmentDesign.h"
#include "offer/MachineLimits.h"
#include "offer/SectionRowState.h"
#include "offer/UnitLines.h"
#include "offer/UnitDocuments.h"
#include "charts/pnt.h"
#include "platform/values/Currency.h"
#include "sections/base/SectionUnit.h"

#include <QDateTime>
#include <QList>
#include <QRect>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class CBaseSect;
class CasingModel;
class CasingService;
struct infoPannelliSezione;
struct svilPann;
class CDBCmdBase;
class CRowset;
class CFiltri;
class CVentMandata;
class GridCore;
class OfferNumberPrompt;
class OfferViews;
class ProgressIndicator;
class WaitIndicator;
namespace platform::word { class WordDocument; }

// The offer held by the document while the program runs: the offer header, the list of its units
// and the one loaded unit with its unit row and its ordered row of sections, which the offer owns.
// Every section reaches its unit through the offer that created it, as a SectionUnit: what a
// section may ask of its unit is that interface, which the offer implements.
//
// Parts of the unit: the sections before m_nSplitIndex form the return part (the members named
// "Return", stored in the columns ending in "Rip"), the sections from it on the supply part (the
// plain members); without a split every section belongs to the supply part. Positions are 1-based
// (index + 1); an upper-level flag on each section (MTOP) makes the upper level of a two-level unit.
class QPainter;

class COffer : public SectionUnit
{
public:
    // Marks an ecodesign figure or a specific fan power that cannot be formed (a division by a
    // fan efficiency, a total pressure or an air flow of 0); every comparison with it is false.
    static constexpr double kNoFigure = std::numeric_limits<double>::quiet_NaN();
    // Builds the temporary bag filter of the ecodesign reference drops.
    using ReferenceFilterFactory = std::function<std::unique_ptr<CFiltri>()>;

    COffer();
    ~COffer() override;
    COffer(const COffer&) = delete;
    COffer& operator=(const COffer&) = delete;

    // In place: "\" and "/" become "-", the characters : * ? ' > < | are removed.
    static void MakeValidFileName(QString& name);

    // --- New offer and new unit --------------------------------------------------------------
    // Puts the offer into the state of a new unit (no unit loaded, no keys, no sections); a full
    // reset also clears the header, the commercial terms, the unit list and the price lines.
    void SetDefaults(bool fullReset);
    void ResetCasingWorkValues();
    // The whole treatment reset of a new unit and of the treatment sheet's "Reset" button: the
    // design air, the coil outlets and the treatment flags (the recovery design flag stays).
    void ResetAirDesignData(int unused = 0);
    // The reset that opens a winter calculation: the mixtures and air outlets that the coil
    // calculations write, and both point lists.
    void ResetSummerDesignData(int unused = 0);
    void ResetPriceTotal() override;
    // The new-offer commands: a full reset, in template mode or not.
    void StartNewOffer(bool templateMode);
    // The new-unit commands: a new unit of the open offer, which the next save adds to it.
    void StartNewUnit(bool templateMode);

    // --- Catalogue values of the unit model ----------------------------------------------------
    // Panel, fan and damper limits of m_nIdModel from MACCHINE; a NULL column or a missing row
    // leaves the member as it was. Reads the structure component templates as well.
    void LoadMachinePanelLimits();
    // m_dPackingTime from MACCHINE; 0 without a row.
    void LoadPackingTime();

    // --- Offer tables: loading ---------------------------------------------------------------------
    // Every statement of the offer goes to the templates database in template mode, else to the
    // offers database. Loading destroys the unit's sections first; from then on the offer holds
    // no unit that may be saved (unit key -1) until LoadUnitSections has rebuilt one whole.
    CDBCmdBase& GetSession() const override;
    // The header, the unit list and one unit row (-1: the unit with the lowest place). The
    // sections follow with LoadUnitSections.
    bool LoadOffer(int idOffer, int idUnitRow);
    bool LoadOfferHeader(int idOffer);
    // true when the unit is stored under the offer; else says so
    bool UnitBelongsToOffer(int idUnitRow, int idOffer) const;
    // An offer without units gives true and an empty list; a failure gives false and an empty list.
    bool LoadUnitList(int idOffer);
    // The key a unit of the list is stored under now. Another user's save of the unit gives it a
    // new key at the same place: when its key has gone, the list is read again and the unit
    // standing at that place now answers. -1 when none stands there (the unit was deleted).
    qint32 StoredUnitKey(qint32 idUnitRow, qint32 place);
    // What the user is told of a unit stored neither under its key nor at its place any more.
    static QString UnitNoLongerStoredText();
    // The unit row with its extra prices and glossary lines; on success m_nIdUnitRow is the key.
    bool LoadUnit(int idUnitRow);
    bool LoadExtraPricesAndGlossary(CDBCmdBase& session, int idUnitRow);
    // The loaded unit's section rows in their order (one bound value: the unit key).
    static QString BuildSectionsQuery();
    // Rebuilds the loaded unit's sections from the stored rows through the factory, each reading
    // its catalogue data and its stored values, then the extra junctions and inspections; the
    // sections held before are replaced. On failure the offer is left with no sections and no
    // unit key.
    bool LoadUnitSections(ProgressIndicator* progress = nullptr);
    // A stored unit's sections as its rows hold them, to look at what it holds: each with its
    // catalogue data and its stored values, nothing restored, priced or recomputed, nothing shown
    // but a failure to read. The unit cannot be saved. False when a row cannot be read.
    bool LoadStoredSections(int idOffer, int idUnitRow);
    bool LoadExtraJunctionsAndInspections(CDBCmdBase& session, int idUnitRow);
    // False while the offer holds a unit that was not loaded whole: saving it would overwrite
    // stored rows with what is missing. A whole load, a new offer or a new unit ends that; a save
    // rebuilds the sections of a unit that was opened without them and given none.
    bool CanSaveUnit() const { return !m_bUnitLoadPending; }
    // Whether the offer holds edits that a save would write and that are not saved yet. The
    // windows mark every edit; what happens while a unit loads is no edit. A save, a load and a
    // new offer or unit clear the mark.
    bool HasUnsavedChanges() const { return m_bUnsavedChanges; }
    // Moves on whenever another unit takes the loaded unit's place (a load, a new offer or unit);
    // a save or an edit keeps it. Stored keys cannot tell: the templates and the offers number
    // their rows apart, and units not saved have none.
    quint64 UnitGeneration() const { return m_nUnitGeneration; }
    void MarkChanged();
    // Runs work whose effects are no edits (a form filling itself as it is shown): the mark is left
    // as it was before.
    void RunWithoutEdit(const std::function<void()>& work);

    // --- Offer tables: deleting and writing -----------------------------------------------------------
    // Removes every row of a unit from every table of UnitTables(), all or nothing.
    bool DeleteUnitRows(int idUnitRow);
    // Deletes the loaded unit (m_nIdUnitRow at m_nUnitPos) in one transaction: its rows in the
    // tables of UnitTables() and UnitKeptTables(), the place of the later units moves up, and the
    // offer row goes with the offer's last unit. Then the unit list is read again; the loaded
    // unit stays in memory for the caller to replace.
    bool DeleteUnit();
    // Deletes every unit of the offer in stored order, and the offer with them, in one
    // transaction: all or nothing. A failure is shown once and leaves the offer and its loaded
    // unit as they were.
    bool DeleteOffer();
    // The picture of a unit template in the templates folder ("Template<key>.emf").
    static QString TemplatePicturePath(int idUnitRow);
    // The commercial terms into the loaded unit's row; false when nothing was written.
    bool SaveUnitTerms(CDBCmdBase& session);

    // --- Views ------------------------------------------------------------------------------------------
    // Where a unit load tells the windows about the sections; not owned, may be null.
    void SetViews(OfferViews* views) { m_pViews = views; }
    // A change that may call for a new fan selection: both values go to the document's views.
    void UpdateViews(int beforeSplit, int sectionFlag) override;

    // --- Section factory and the section row -----------------------------------------------------
    // Creates the section of a type code at a 0-based index (-1 appends); null for the codes that
    // create nothing (27, 28, 30, 31, outside 1..32). The sections after it keep their positions
    // until the row is renumbered.
    CBaseSect* CreateSection(int code, int index);
    // Whether a stored section of that type code is built again when its unit is loaded.
    static bool CanRecreateSection(int code);
    // 0-based index, -1 the last, -2 the first; null outside the row.
    CBaseSect* GetSection(int index) const override;
    int GetSectionCount() const override;
    // The n-th section before or after a 1-based position on the same level (the section itself
    // for n = 0); null past either end and where the walk would leave the upper block of a split.
    CBaseSect* GetPrevSection(int position, int n) const override;
    CBaseSect* GetNextSection(int position, int n) const override;
    // The fan that serves a position from before it on its level, past plenums and junctions.
    CBaseSect* FindFanBefore(int position) const override;
    int GetSplitIndex() const override;
    int GetSplitIndexUpper() const override;
    // First and last 1-based positions of the row's quarters; -1 none.
    int GetFrontLowerFirstPos() const override;
    int GetFrontLowerLastPos() const override;
    int GetRearLowerFirstPos() const override;
    int GetLowerLastPos() const override;
    int GetFrontUpperFirstPos() const override;
    int GetFrontUpperLastPos() const override;
    int GetRearUpperFirstPos() const override;
    int GetRearUpperLastPos() const override;
    void RebuildJunctionInspectionLists();
    // The two sections after a heat recovery section (past junctions) become its fixed companions.
    void SetRecoveryFollowerAccessories(int index) override;
    // Destroys every section of the row; the views are told first, so none keeps a section.
    void ClearSections();
    // Destroys the section at a 0-based index; std::out_of_range outside the row.
    void DeleteSectionAt(int index);
    bool UpdateAfterSectionRemoval(int removedIndex, bool act);
    // Puts the section at a 0-based index of the row and hands back the section it replaces;
    // outside the row nothing changes and the section given is handed back.
    std::unique_ptr<CBaseSect> ReplaceSectionAt(int index, std::unique_ptr<CBaseSect> section);
    // Moves the section at one 0-based index to another; the sections between move one place
    // towards the first index and every moved section takes its new position. std::out_of_range
    // for an index outside the row.
    void MoveSectionAt(int from, int to);
    void RenumberSections(bool clearTexts);
    // Applies catalogue models to the unit (99 keeps a value); false, changing nothing, when the
    // split index lies beyond the row.
    bool ApplyUnitModel(int model, int returnModel, int splitIndex);

    // --- Section kinds ------------------------------------------------------------------------------
    bool NeedsDrainPan(const CBaseSect* section) const;

    // --- Air treatment -------------------------------------------------------------------------
    // The flow edited on the treatment pages; the other three follow so that outdoor plus
    // recirculated air make the supply air flow, the same in winter and in summer.
    enum class TreatmentFlow { WinterOutdoor, WinterRecirc, SummerOutdoor, SummerRecirc };
    // Without a split the flows follow the edited one and true is returned; with a split the
    // flows belong to the unit's parts and nothing changes.
    bool BalanceTreatmentFlows(TreatmentFlow edited);
    // The flows of both seasons follow the unit's supply air flow, however the unit was sized:
    // the shares of a three-damper chamber at the split (TakeMixingChamberShares); else where its
    // supply part mixes (a mixing chamber or a heat recovery) the outdoor flow is kept
    // as far as the unit's flow reaches (a unit with a split takes its return part's flow as
    // outdoor air) and the rest is recirculated; where it does not, the unit takes outdoor air
    // only and the recirculated flow is the return part's.
    void ShareTreatmentFlows();
    // With a three-damper chamber at the split the air mixed is the chamber's: its outdoor and
    // recirculation dampers' flows give the shares of the supply air flow that are outdoor and
    // recirculated air, in both seasons, and true is answered. False, nothing changed, for any
    // other unit and for a chamber whose two dampers pass no air.
    bool TakeMixingChamberShares();
    // The states of the sections in unit order that lie on one season's line (the winter line with
    // winter true).
    QList<pnt> SeasonLine(bool winter);
    // What one section does to one season's air: the state it takes in and the state it gives.
    struct SectionTreatment
    {
        int index;          // 0-based place of the section
        bool winter;
        pnt inlet;
        pnt outlet;
    };
    // Every section's treatments in unit order, winter before summer for each.
    QList<SectionTreatment> SectionTreatments();
    // The chart's states of the unit into m_arrTreatmentSteps, rebuilt each time: the winter line,
    // the summer line broken from it, then, with recirculated winter air that a type-8 mixing
    // chamber at the split mixes in or that the heat recovery leaves out, the two mixing lines.
    void BuildTreatmentPoints();

    // --- Unit-wide queries ----------------------------------------------------------------------
    int HasTreatmentKind(int kind) override;
    // Plate or rotary exchanger, or exactly two run-around coils (counted in m_nRunAroundCoils).
    bool HasHeatRecovery();
    bool AreAllSectionsReady() const;
    // What a section lacks to be complete, and so the unit to be priced.
    enum class SectionLack { Nothing, UnitModel, CatalogueData, Calculation };
    struct IncompleteSection
    {
        int index = -1;  // 0-based; -1 when every section is complete
        SectionLack lack = SectionLack::Nothing;
    };
    // The first section in unit order that is not complete, with what it lacks.
    IncompleteSection FirstIncompleteSection() const;
    bool HasMixingOrRecoveryPart(int kind) const;
    bool HasComponentOnlySection() const override;

    // --- Geometry of the unit's parts --------------------------------------------------------------
    // A value of the part that holds a 1-based position (99 the supply value, -1 and -2 the
    // return value, after any exchange of the parts): 1 face velocity, 2 air flow, 3 inner height,
    // 4 height, 5 width, 6 inner width, 7 part number.
    double GetPartValue(int kind, int position) const override;
    double GetFaceVelocity(int position) const override;
    int GetAirFlow(int position) const override;
    double GetInnerHeight(int position) const override;
    double GetHeight(int position) const override;
    double GetHeightPlusPanel(int position) const override;
    double GetNetHeight(int position) const override;
    // Widths by a row number compared with the split index alone.
    double GetWidth(int row) const override;
    double GetWidthPlusPanel(int row) const override;
    double GetNetWidth(int row) const override;
    double GetRowBaseWidth(int row) const override;

    // Panel thickness, mm: 50 for code 1, 100 for code 2, else 0.
    int GetPanelThickness() const override;
    // of a code, or of the unit's own code for -1
    int PanelThicknessFromCode(double code) const override;
    // frame profile size, mm: 40 for series 1, 50 for series 2, else 0
    int GetProfileSize() const override;
    // base frame height, mm: none 0, a 250 mm frame, else 150
    int GetBaseFrameHeight() const;

    // Stores and returns the unit length, mm (0 while the unit is being loaded).
    double ComputeUnitLength();
    // Stores and returns the unit height, mm; 0 without a model.
    double ComputeUnitHeight();
    // The unit's length, height and weight as its sections stand now: on a model the casing
    // divides into modules anew (as far as the sections allow), and the joints of its modules
    // lengthen the unit. While a unit loads only its height is known.
    void ComputeUnitFigures();
    // Length of one part, mm, with its transport modules; -1 when a section has no length.
    double ComputePartLength(bool returnPart);
    QString BuildUnitCode(int index) const;


    // --- Setters of the unit's parts ---------------------------------------------------------------
    // Width from an outer width less the panel allowance; returns the allowance.
    int SetWidthFromOuter(double outerWidth);
    int SetReturnWidthFromOuter(double outerWidth);
    // Height from an outer height less the panel thickness (0 for a code other than 1 or 2);
    // returns the thickness.
    int SetHeightFromOuter(double outerHeight);
    int SetReturnHeightFromOuter(double outerHeight);
    void SetPartModelData(bool firstPart, const QString& modelCode, double faceVelocity,
                          double height, double width, int modelNumber, qint16 innerHeight,
                          qint16 innerWidth);
    // 99 the supply part, -1 and -2 the return part
    void SetAirFlow(int airFlow, int position);
    // How far the upper sections before the split reach past the lower ones in the unit drawing.
    double GetSplitDrawingOffset();
    // The side view of the unit: every section draws its symbol into the band's rectangle it is
    // given, left to right, on two decks for a vertical unit, top-mounted sections above the row,
    // with the status icons when asked. band: the row's left x, the top and the bottom; its right
    // edge is not read. Without a painter it only measures. A picture being recorded is drawn 12
    // pixels lower. Answers the drawing width, also kept with the drawing's other sizes, and the
    // leftmost x; (0, 0) for a unit without sections.
    std::pair<int, int> DrawUnit(QPainter* painter, const QRect& band, bool icons, bool recording = false);
    // A report's unit picture in rect: the picture file (named as an ".emf", written as the SVG
    // of that name) is recorded first when it does not exist, then fitted with the height divisor
    // Rappyx, zoomed by Zoomfactor and centred. Answers (drawing width, 0); (0, 0) when the
    // picture cannot be made. Clears the report-printing flag.
    std::pair<int, int> DrawUnitPictureInRect(QPainter& painter, const QRect& rect, const QString& pictureFile);
    // Where a unit picture of that size goes in an area: its height divided by Rappyx, fitted
    // from the area's top-left corner, zoomed by Zoomfactor and centred where it is smaller.
    // A Zoomfactor outside 1 to 100 becomes 100 and a Rappyx not above 0 becomes 1, also in the
    // unit's stored values.
    static QRect FitUnitPicture(const QSize& picture, const QRect& area);
    // Records the unit's drawing in the band, without icons, as an SVG picture; false when the
    // file cannot be written.
    bool RecordUnitPicture(const QString& svgFile, const QRect& band);
    // The picture of the loaded template unit, TemplatePicturePath of its key, written anew: the
    // unit drawn without icons in a band 200 pixels high for a vertical unit, else 120. False
    // when the file cannot be written.
    bool WriteTemplatePicture();
    void ClearSectionsOnTop() override;
    void RefreshDrawingInfo() {}

    // --- Casing, prices, texts and report cells -----------------------------------------------------
    int GetTechnicalCompartmentLength() const;
    // Sum of the section weights, with the casing items when asked; 0 without a model, while
    // loading, or when a section has no weight. With the casing items the production data are
    // built first, which weighs the items; a build that fails is shown and leaves the items as
    // they are.
    double ComputeUnitWeight(bool withCasing);
    // The same with the casing items as the production data last built weighed them, which a
    // casing rebuilt in production has just done.
    double WeighBuiltUnit();
    double GetSheetThickness(int code, int kind) const override;
    double GetSheetDensityFactor(int material, double thickness) const;
    // The panels' outer or inner skin sheet, mm: 0.8 when its option is 2, else 0.6.
    double GetSkinSheetThickness(bool outer) const;
    // Cost of that much sheet: area m2, thickness mm (-1: 2 mm of aluminium, else 1.5 mm),
    // material 1 to 5 (-1 the unit's Viteria material, -2 its drain-pan material) at the
    // material's price per kilogram; std::out_of_range for any other material.
    Currency GetSheetMetalCost(int material, double area, double thickness) const override;
    // Price of a drain pan of that area (m2) in the drain-pan material (1 galvanised, 2
    // aluminium, 3 stainless; any other counts as galvanised), its weight (kg) through weightKg.
    // The material's row of "COMPONENTI STRUTTURA" also becomes the offer's drain-pan time record
    // and gives its two drain-pan lengths. A material without a row costs and weighs nothing and
    // leaves the offer's values as they were.
    Currency GetDrainPanPrice(int material, double areaM2, double& weightKg) override;
    // A section's own drain pan of another material: priced and weighed as the unit's, without
    // becoming the offer's drain-pan record.
    Currency GetOwnDrainPanPrice(int material, double areaM2, double& weightKg) const override;
    // The area of a drain pan under a section of that length at the position (its floor across
    // the unit's width and its upstands), m².
    double DrainPanAreaM2(int position, double lengthMm) const override;
    // The drain-pan material's row of "COMPONENTI STRUTTURA" as the offer's drain-pan time record
    // (its work minutes, sheet and price) and its two drain-pan lengths; false, with nothing
    // changed, for a material without a row.
    bool LoadDrainPanRecord(int material);
    QString GetPanelThicknessText() const;
    bool HasPrice() const;
    // a price computed below zero (extra lines or discounts that outweigh the unit); an
    // incomplete unit's invalid price is not one
    bool IsPricedBelowZero() const;
    // The first section (0-based) too short for the frame profile that closes its module (an
    // empty section with no length at a module's end): the casing cannot be divided into
    // modules, nor the unit priced; -1 when every section has its room.
    int SectionWithoutRoom();
    // The price line of the fixed article "A-G-247NW" (one piece, at the article's place) with
    // its price from the price list, in the list's currency; an article the list lacks gets no price.
    cip1 FixedArticlePriceLine() const;
    Currency GetUnitCostTotal() const { return m_figures.m_curCostTotal; }
    Currency GetMaterialPrice(int) const { return Currency(); }
    // text of the print language
    QString GetLanguageText(int, int textNumber, QString& text) const;
    static QString GetEmptyText(int = 0) { return QString(); }

    // --- What a report prints ------------------------------------------------------------------
    // What the report builders set while they print, and report values that nothing stores, read
    // by the value tags (src/reports/ReportValueTags.h); all back to these by SetDefaults.
    struct ReportValues
    {
        qint16 unitClass = 0;            // 1, 2 or 3; 0: none, so "/bclasse" keeps its plain name
        CurrencyTotals offerTotals;      // the printed units of a complete offer, each currency apart
        qint32 moduleNumber = 0;         // the casing module being printed
        double moduleWeight = 0.0;       // kg
        double moduleLength = 0.0;       // mm
        qint32 summaryRow = -1;          // of m_arrPriceLines; -1 none
        qint32 glossaryLine = -1;        // of m_arrGlossaryLines; -1 none
        qint16 deliveryTerms = 1;        // delivery-terms code; no control changes it yet
    };
    ReportValues m_reportValues;

    // --- Unit price -----------------------------------------------------------------------------------
    static constexpr qint32 kBaseCurrency = kEuroCurrency; // VALUTE key of the euro
    // Prices the loaded unit: every section's price (S), the extra price lines and the
    // technical compartment (X), the transport of the packing volume and the glossary lines (G),
    // then the three cascaded discounts and the unit's currency. Sets the packing volume, the
    // transport cost, the list price, the base-currency price and the unit price, and returns the
    // unit price; kInvalidPrice when a section is incomplete or cannot be priced, when the casing
    // cannot be built (SectionWithoutRoom), or when a foreign currency has no exchange rate above
    // zero. The progress shows each section's name.
    // Each section develops its sheet-metal pieces before its price and times its work after it;
    // their accessory hours and extra weights are summed into m_dWeightTotals. The unit price is
    // also kept as the unit's cost total, and a priced unit gets its sound spectrum anew.
    // With dump, the price detail is written as well: the dump grid from "emptydmp.ogl" of the
    // report folder with the unit's heading rows, every section's blocks, the price block and
    // the production list, stored in the dump folder as the layout GetDumpFileName(false) and
    // its text copy. A section that cannot be priced ends the dump after its own blocks. Nothing
    // is written when the template does not load or the unit is not complete.
    // A wait window, where given, shows the section in hand and is asked between sections
    // whether to go on: once the user cancels, the unit's price figures are put back as they were
    // before the call, nothing is written and the price they hold is returned; the caller learns
    // of the cancel from its window.
    Currency CreateDetailDump(bool dump = false, ProgressIndicator* progress = nullptr, WaitIndicator* wait = nullptr);
    // a progress alone would be taken for the dump flag
    Currency CreateDetailDump(ProgressIndicator* progress) = delete;
    // The loaded unit's price, when its sections are complete, and its weight: what the unit
    // bar shows of a unit just loaded. An incomplete unit has no price.
    void PriceLoadedUnit();
    // Once a unit's rows are all read: each section restores what its rows and the catalogue give
    // (the fans after the others); one message lists the stored choices the catalogue no longer
    // holds, whose sections stay incomplete.
    void RestoreLoadedSections();
    // The loaded unit's sections from its stored rows through the factory, each reading its
    // catalogue data and its stored values. False at the first row that cannot be read or when the
    // catalogue went away (said once); the sections made so far stay.
    bool ReadStoredSections(ProgressIndicator* progress);
    // The longest transport module of the unit's width: a unit wider than 2275 mm, panels
    // included, takes the wide units' length, any other the narrow units'.
    void TakeMaxModuleLength();
    // The doors' and the casing panels' limits that every unit model takes.
    void TakePanelLimits();
    Currency GetEuroPrice() const { return m_figures.m_curEuroPrice; }
    // m3: the sum of the casing modules' packing volumes, each stored in its module; 0 before
    // the casing is divided into modules. A module's width counts with the largest connection
    // protrusion of its coils.
    double GetPackingVolume();
    // The packing volume of the unit's second shipping part, m3 (its second module with the
    // companions that travel with it, after GetPackingVolume); 0 for a unit shipped whole.
    double SecondShippingPartVolume() const;
    // 0-based indexes of the sections of the last pricing whose own price lines do not exist
    // yet (their accessories are priced); the price leaves them out and the sheet names them.
    const QList<int>& SectionsWithoutOwnPrice() const { return m_arrSectionsWithoutOwnPrice; }

    // --- Unit sound spectrum ----------------------------------------------------------------------
    // The sound power of the loaded unit from its fan sections: the last supply fan's and the last
    // return fan's spectra before and after the fan, less the sections on their way; the casing
    // block the fans' own spectra added as energies, less the casing correction (attenuation row
    // 99). Totals through the A-weighting row (98); a total of 10 dB or less counts 0. A missing
    // row 99 or 98 is shown and the table's first row serves in its place.
    void ComputeUnitSoundSpectrum();

    // --- Casing production model -----------------------------------------------------------------
    // The casing of the loaded unit: its rule values and the production model built from it.
    CasingModel& UnitCasing() override { return *m_pCasing; }
    const CasingModel& UnitCasing() const override { return *m_pCasing; }
    // Panels of the six faces of every module that holds the section, as the casing model
    // last divided them; 0 before the casing is divided.
    int GetSectionPanelCount(const CBaseSect& section) const override;
    // The casing computations of this offer: its own service when it was given one, else the
    // process-wide default (CasingService::Default, std::logic_error when there is none).
    CasingService& CasingComputations() const;
    // Gives this offer its own casing service (not owned); null goes back to the default.
    void SetCasingService(CasingService* service) { m_pCasingService = service; }
    // Damper blades ("Aletta" blocks) over a length, centred, every blade pitch, alternate blades
    // turned a quarter turn: in a row along x from (x, y) or in a column along y, appended to the
    // module's drawing records. None when the length leaves no room past the blade allowance.
    void AddBladesAlongX(double x, double y, qint16 view, int length, infoPannelliSezione& module,
                         int position, int group, const QString& layer) const override;
    void AddBladesAlongY(double x, double y, qint16 view, int length, infoPannelliSezione& module,
                         int position, int group, const QString& layer) const override;
    // The next group number for drawing objects produced together.
    qint32 NextObjectGroup() override;
    // Appends to the section's sheet-metal pieces (the offer's own without a section) the
    // catalogue's pieces of a section type (-1 the section's own) for the unit's model and for
    // every model (99), in catalogue order, emptying the list first when asked. The extra filter
    // (" AND ...") narrows the rows of both models. The catalogue cache stays filtered.
    void LoadPanelDrawings(CBaseSect* section, int type, bool empty, const QString& extraFilter);

    // --- Ecodesign figures (EU 1253/2014) --------------------------------------------------------------
    // Reference filter drop of each side, Pa; 0 when the side has no qualifying filter.
    double GetSupplyInternalPressureDrop();
    double GetReturnInternalPressureDrop();
    // Fills the ecodesign members and returns m_dSfpInt.
    double ComputeEcodesignValues();
    bool CheckEcodesignTier1();
    bool CheckEcodesignTier2();
    // Specific fan power, kW/(m3/s), plain or weighted.
    double ComputeSpecificFanPower(int weighted);
    // The two minimum fan efficiencies of the regulation for the fan's electric input power, with
    // the supply fan efficiency they are compared with (all in %): 2 when it reaches the second,
    // 1 the first, 0 neither or when the fan draws no power.
    int ComputeFanEfficiencyLimits(CVentMandata& fan);
    void SetReferenceFilterFactory(ReferenceFilterFactory factory);

    // --- Saving the offer -------------------------------------------------------------------------------
    // A statement with the values it binds, in order.
    struct Statement
    {
        QString sql;
        QVariantList values;
    };
    // Writes the offer and its loaded unit as the save flags say: a new offer (m_bNewOffer; the
    // prompt asks its number first), a new unit of the stored offer (m_bNewUnit), or the loaded
    // unit in place of its stored version, whose rows all go. Once saved, as once loaded, the
    // unit is the stored one: both flags are clear, so the next save changes it in place. One transaction on the offers
    // database (the templates database in template mode): true once committed; on a failure,
    // which is shown, or a cancelled number nothing is stored and the offer keeps its keys,
    // number and place. A unit that another user saved again or deleted since it was loaded is
    // not written over: the user is asked whether to save it as a new unit of the offer.
    bool SaveOffer(OfferNumberPrompt& prompt, ProgressIndicator* progress = nullptr);
    // The typed number of a new offer as the save stores it (ProgrS, cut to its column).
    static QString StoredProgrs(const QString& typedNumber);
    // Saves the loaded unit as a unit template: the save above on the templates database, the
    // offer then in template mode. A new template offer is numbered "TMP<n>", n following the
    // largest number of the current year among the templates, taken inside the save's
    // transaction, and keeps n as its PROGR; the commercial terms are not written.
    bool SaveUnitAsTemplate(ProgressIndicator* progress = nullptr);
    // Opens a unit template of the templates database (-1: its offer's first unit) in template
    // mode, as LoadOffer does; the stored offer open before is kept as the one a unit taken from
    // the template joins. On failure template mode ends and nothing keeps a template's key.
    bool OpenTemplate(int idTemplateOffer, int idTemplateUnit);
    // Out of template mode, after the template's sections are loaded: the unit becomes a new
    // unit of the offer that was open when the template was opened, with that offer's header
    // and unit list, or of a new offer when none was stored. No key of the templates database
    // stays, so the next save touches no other offer.
    void TakeUnitFromTemplate();
    // The insert of a new OFFERTE row; cuts m_dtOffer to its day first.
    Statement BuildOfferInsert();
    // The insert of the loaded unit's OFFERTE_RIGHE row, marked with the save that writes it.
    Statement BuildUnitRowInsert(const QString& saveMark) const;
    // Writes the header columns into the stored OFFERTE row of m_nIdOffer; false, shown, when
    // the row is not there or cannot be written.
    bool UpdateOfferHeader(CDBCmdBase& session);
    // Sets columns of the stored row of `key`; false when the row is not there or the statement
    // fails (shown by the session). found, when given, tells whether the row was there.
    static bool UpdateStoredRow(CDBCmdBase& session, const QString& table, const QString& keyColumn, qint32 key,
                                const QList<std::pair<const char*, QVariant>>& columns, bool* found = nullptr);
    // One OFFERTA_SEZIONI row per section of the unit m_nIdUnitRow, each followed by the
    // section's own rows; stops at the first failure.
    bool SaveSections(CDBCmdBase& session, ProgressIndicator* progress);
    // Writes the unit's extra prices, glossary lines and extra junctions and inspections under
    // its key, new on every save, so there is nothing to replace; stops at the first failure.
    bool SaveUnitExtras(CDBCmdBase& session, int idUnitRow);
    // Whether every section of the unit is complete (each section's own check, both ways, and
    // the readiness of all); the answer is also left in m_bAllComplete.
    bool CheckSectionsComplete() override;
    // The same checks; answers the readiness of all sections.
    bool RecheckSectionsComplete();

    // --- Word specification of the unit --------------------------------------------------------------
    // The specification is one document assembled from paragraph documents: the unit's opening
    // (key 0), one per section (key = its type code) and the closing (key 1000). A paragraph is
    // opened, its placeholders "[n]" filled, copied into the offer's held paragraph and closed
    // (its file never changes); pasting appends the held paragraph to the specification.
    //
    // The specification document of the offer, named for the offer (mode 1) or for the current
    // unit (mode 0: the offer number with the unit's letters, then its reference), saved empty in
    // the WordDoc folder. An earlier document of that name is replaced only when the user says so;
    // on No the user is told that it is kept, and that the print goes on when a report follows, or
    // else that nothing was printed. False when the user kept the earlier document, or, after the
    // failure has been shown, when it cannot be saved there.
    bool CreateWordDocument(int mode, bool reportFollows = false);
    // Writes the current unit's specification at the end of the offer's specification document
    // and saves it, with a wait window whose Cancel stops the sections. False when there is no
    // document, or after a failure has been shown (the document is then closed).
    bool ExportWordSpecification();
    // Closes the specification document and tells the user where it lies; nothing when none is
    // open.
    void SaveWordDocument();

    // Stands the specification rows on the first row of a key; false when it has none.
    bool FilterWordSpecificationRows(int key) override;
    // The paragraph document of a key from the WordDoc folder's print-language folder; null,
    // with m_bParagraphOpened cleared, when the key has no row. A paragraph document that cannot
    // be read throws std::runtime_error with the message for the user.
    std::unique_ptr<platform::word::WordDocument> OpenSectionWordDocument(int key) override;
    // Fills the placeholders of the rule rows from the current row on (rule 0 ends them) with the
    // section's accessory texts; false when a rule needs a section and none is given.
    bool FillWordSpecificationMarks(platform::word::WordDocument& document, const CBaseSect* section) override;
    // Replaces every "[n]" of the document with the text. Always true.
    bool ReplaceWordPlaceholder(platform::word::WordDocument& document, int n, const QString& text) override;
    // The same with a number as the form shows it: the field's decimals in the interface language.
    bool ReplaceWordPlaceholder(platform::word::WordDocument& document, int n, double value, int decimals) override;
    // Opens the paragraph of the key when no document is given, fills the unit placeholders,
    // copies the paragraph and closes it.
    void BuildWordSpecification(platform::word::WordDocument* document, int key);
    // Holds a copy of a filled paragraph until the next paste.
    void CopyWordParagraph(const platform::word::WordDocument& paragraph) override;
    // Appends the held paragraph to the target; a paste without a new copy appends nothing.
    // Throws std::runtime_error, with the text for the user, for a paragraph document that names
    // a part it does not hold; the target is left as it was.
    void PasteAtDocumentEnd(platform::word::WordDocument& target);

    // --- The offer's and its loaded unit's values -----------------------------------------------------------
    // Readers take the const accessor; code that changes a value takes the Edit accessor.
    const OfferSession& Session() const override { return m_session; }
    OfferSession& EditSession() { return m_session; }
    const OfferHeader& Header() const override { return m_header; }
    OfferHeader& EditHeader() { return m_header; }
    const OfferUnitList& Units() const override { return m_units; }
    OfferUnitList& EditUnits() { return m_units; }
    const UnitRow& Unit() const override { return m_unit; }
    UnitRow& EditUnit() override { return m_unit; }
    const UnitFigures& Figures() const override { return m_figures; }
    UnitFigures& EditFigures() { return m_figures; }
    const UnitDrawingState& Drawing() const override { return m_drawing; }
    UnitDrawingState& EditDrawing() { return m_drawing; }
    const EcodesignFigures& Ecodesign() const override { return m_ecodesign; }
    EcodesignFigures& EditEcodesign() { return m_ecodesign; }
    const TreatmentDesign& Treatment() const override { return m_treatment; }
    TreatmentDesign& EditTreatment() override { return m_treatment; }
    const MachineLimits& Limits() const override { return m_limits; }
    MachineLimits& EditLimits() { return m_limits; }
    const SectionRowState& Row() const override { return m_row; }
    SectionRowState& EditRow() override { return m_row; }
    const UnitLines& Lines() const override { return m_lines; }
    UnitLines& EditLines() { return m_lines; }
    const UnitDocuments& Documents() const { return m_documents; }
    UnitDocuments& EditDocuments() { return m_documents; }

private:
    OfferSession m_session;
    OfferHeader m_header;
    OfferUnitList m_units;
    UnitRow m_unit;
    UnitFigures m_figures;
    UnitDrawingState m_drawing;
    EcodesignFigures m_ecodesign;
    TreatmentDesign m_treatment;
    MachineLimits m_limits;
    SectionRowState m_row;
    UnitLines m_lines;
    UnitDocuments m_documents;
    std::unique_ptr<CasingModel> m_pCasing;
    CasingService* m_pCasingService = nullptr;  // see CasingComputations
    // Before a load: the views drop their sections, the sections and the unit's price lines go,
    // no unit key remains and saving waits for a whole load.
    void DiscardUnit();
    // the unit weight's two parts: the sections' (false when one has no weight) and the casing items
    bool WeighSections();
    void AddCasingWeights();
    void ReadOfferHeader(const CRowset& row);
    void ReadUnitRow(const CRowset& row);
    double ReferenceFilterDrop(int bagLength, int firstSetting, int secondSetting);
    // the section at a 0-based index; null outside the row
    CBaseSect* At(int index) const;
    // walks of GetPrevSection and GetNextSection
    CBaseSect* WalkLevel(int position, int n, int step) const;
    void ComputeLevelPositions();
    // forgets a section that is about to be destroyed in the lists that point at it
    void ForgetSection(const CBaseSect* section);
    bool CheckEcodesignTier(int tier);
    // SaveOffer; a new template offer asks no prompt
    bool Save(OfferNumberPrompt* prompt, ProgressIndicator* progress);
    // A unit opened without its sections, and given none since, gets them from its stored rows
    // before it is saved; false when it cannot.
    bool CompletePendingLoad();
    // The loaded unit's rows go from every table, the later units move up one place and the
    // offer row goes with the last unit, inside the caller's transaction; false on a failure.
    bool DeleteStoredUnit(CDBCmdBase& session);
    // the steps of SaveOffer inside its transaction; Failed once the failure is shown, or once
    // the connection was lost (which the session tells of); Unchanged when the stored offer and
    // unit already held what the save wrote, which it then took back whole
    enum class WriteOutcome { Written, Failed, StoredUnitGone, Unchanged };
    // the members a save changes, put back when it fails or runs again
    struct SaveState
    {
        qint32 idOffer;
        qint32 idUnitRow;
        qint32 unitPos;
        qint16 year;
        qint16 progr;
        QString progrs;
        QString offerNumber;
        QDateTime offerDate;
        std::vector<qint32> sectionKeys;
    };
    SaveState CurrentSaveState() const;
    void RestoreSaveState(const SaveState& state);
    WriteOutcome WriteOffer(CDBCmdBase& session, ProgressIndicator* progress, const QString& saveMark);
    // The unit just written takes its place in the unit list held, in place of the stored unit
    // it replaced (-1 none; a new offer's list holds it alone). False, with the list unchanged,
    // when the place the save found shows that the offer's units changed elsewhere meanwhile.
    bool PutSavedUnitInList(bool newOffer, qint32 replacedUnit);
    // Whether the unit row that the save of that mark wrote is stored (its insert gave the key in
    // memory); nothing when the database cannot tell.
    std::optional<bool> IsSaveStored(CDBCmdBase& session, const QString& saveMark) const;
    // a new template offer's number, after the largest of its year, under the year's lock
    bool TakeTemplateNumber(CDBCmdBase& session);
    // Asks every section both ways whether it is complete and sets m_bAllComplete; answers
    // whether all sections are ready after the last pass.
    bool RunCompletenessPasses();

    // the section row, in row order
    std::vector<std::unique_ptr<CBaseSect>> m_arrSections;
    ReferenceFilterFactory m_makeReferenceFilter;
    OfferViews* m_pViews = nullptr;
    bool m_bUnitLoadPending = false;    // see CanSaveUnit
    bool m_bUnsavedChanges = false;     // see HasUnsavedChanges
    quint64 m_nUnitGeneration = 0;      // see UnitGeneration
    QList<int> m_arrSectionsWithoutOwnPrice;
    // the specification document being written, open from CreateWordDocument to SaveWordDocument
    std::unique_ptr<platform::word::WordDocument> m_pWordDocument;
    std::unique_ptr<platform::word::WordDocument> m_pWordClipboard;  // the held paragraph
};
