#pragma once

#include "app/CEMF.h"
#include "app/CThreadJob.h"
#include "app/InputField.h"
#include "app/infoSerranda.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/values/Currency.h"
#include "sections/base/CAccessorioInfo.h"
#include "sections/base/CArrayPrezzi.h"
#include "sections/base/CFormulaParser.h"
#include "sections/base/CQuotaLamiera.h"
#include "sections/base/CValAccessorioInfo.h"
#include "sections/base/SectionTypeCodes.h"
#include "production/SectionCasingRecord.h"
#include "sections/base/priceInfo.h"
#include "sections/base/tempi.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QRect>
#include <QStringList>
#include <QString>
#include <array>
#include <memory>
#include <optional>

class CBaseView;
class CadObjectWriter;
class CCachedRecordset;
class CDBCmdBase;
class SectionUnit;
class CRowset;
class CGXFanGraphControl;
class DataSheetRows;
class QPainter;
class RichTextTarget;
struct AccessoryKindRow;
struct CAccessoriADOAccessor;
struct infoCfgSezione;
struct infoPannelliSezione;
struct infoPareteSezione;
struct CInfoOmegaADOAccessor;
struct svilPann;
namespace platform::word { class WordDocument; }

// The base of every section of an air handling unit. The offer creates sections by type code,
// keeps them in unit order and destroys them with the unit; everything else borrows them and talks
// to them through the virtual operations below, which each section kind replaces where it differs.
//
// The data members are public: the offer, the casing model, the views and the drawings read and
// write them as the section's shared state. State with its own access rules is protected.
class CBaseSect : public CThreadJob
{
public:
    CBaseSect();
    ~CBaseSect() override;

    // --- Identity and place in the unit -------------------------------------------------------
    int GetTypeCode() const { return m_nTypeCode; }
    // a junction section closes a casing module; null is none
    static bool IsJunction(const CBaseSect* section) { return section && section->m_nTypeCode == SectionType::Junction; }
    int GetPosition() const { return m_nPosition; }
    QString& GetStatusText() { return m_strStatusText; }
    const QString& GetStatusText() const { return m_strStatusText; }
    int GetCalcError() const { return m_nCalcError; }
    int SetCalcError(int textNumber);
    // Stores the text number of the section's name and the name in the interface language.
    void SetNameText(int textNumber);
    // The name, and the names of the damper parts the section holds, in the interface language
    // again after a change of it.
    virtual void TranslateName();
    // The type code and what a new section of its kind starts with: name, data-sheet layout and
    // symbol width from the kind table; a code without a kind sets the type code alone.
    void ApplyKind(int typeCode);

    // A section counts as a coil here when the casing model adds intermediate profiles.
    bool IsCoilOrType6() const;

    // --- Place in the unit's rows and modules ---------------------------------------------------
    bool IsAtRowStart() const;
    bool IsAtSplitPosition() const;
    // After the casing's second-row marker: in the upper row, or cut as the row below it, by the
    // marker's flag.
    bool StandsPastSecondRowMarker() const;
    bool IsAtUpperRowStart() const;
    bool IsAtRowEnd() const;
    bool IsFirstInModule();
    bool IsLastInModule();
    // the section both opens and closes its module
    bool IsAloneInModule();
    // Room in mm that the chosen accessories of a section take at the unit's end; 0 for null.
    double GetAccessoryOffset(CBaseSect* section);

    // --- Accessories ----------------------------------------------------------------------------
    // Chosen value id of an accessory kind; -1 when the section has no choice for the kind.
    int GetAccessoryValue(int kind) const;
    bool IsDefaultAccessoryValue(int kind) const;
    // Sets the chosen value of a kind the section has, keeping the rest of its record: 0. For a
    // kind the section does not have: -1, nothing changes.
    int ReplaceAccessoryValue(int kind, int value);
    // Sets the chosen value of a kind, keeping the rest of its record; a kind the section does not
    // have gets a new record with that value.
    void SetAccessoryValue(int kind, int value);
    // A choice read back from the offers database: takes the value's catalogue data when the
    // section knows the value, records the kind as read and tells the section.
    void SetStoredAccessoryValue(int kind, int value);
    // A choice made in the accessory grid: the value's catalogue data replace the record's (empty
    // when the section does not know the value). The record is stored before the section is told,
    // so OnAccessoryChanged already sees the new choice.
    void ApplyAccessoryValue(int kind, int value, bool notify);
    // Fills the value map, the value text map and one default choice per kind from the catalogue
    // rows of this section's type (rows of other types are skipped), replacing earlier entries.
    // Rows come in catalogue order; consecutive rows of one kind form that kind. A catalogue type
    // other than -1 gives the section the kinds of that type as its own.
    QList<AccessoryKindRow> LoadAccessoryCatalogue(const QList<CAccessoriADOAccessor>& rows,
                                                   int catalogueType = -1);
    // The same from the application's accessory cache, which is left filtered on the type.
    QList<AccessoryKindRow> LoadAccessoryCatalogue(CCachedRecordset& accessories,
                                                   int catalogueType = -1);
    // The stored accessory rows of every section of a unit (one bound value: IDOfferRighe), in
    // the order the sections read them: by section key, then in the order they were written.
    static QString UnitAccessoryRowsQuery();
    // Puts the unit's accessory rows on the first row of a section key, or where its rows would
    // be when it stored none, so that skipped rows and sections that read none never leave the
    // next section reading others.
    static void MoveToSectionRows(CRowset& accessoryRows, qint32 idSezOfferta);

    // "/d" for an accessory kind: the print-language text of the chosen value, nothing for a
    // default value not marked to print, "Err#3" without a choice, "#Err 02" for a value without
    // text; numbers from 2000 up are texts (ExpandTextCode of the base).
    void ExpandAccessoryCode(int start, const QString& cellText, QString& text);
    void GetPrintNameText(QString& name);
    // the number written after the two-letter cell code that starts at start
    static int CellCodeNumber(int start, const QString& cellText);
    // --- Sheet-metal pieces and work time -------------------------------------------------------
    // Replaces the pieces with the catalogue's pieces (cached LAMIERATI) of a section type (-1 the
    // section's own) for every model, of every type for the unit's model, and of the type for the
    // unit's model, in catalogue order. A NULL text of a row keeps the text of the row before.
    void LoadSheetMetalPieces(int type = -1);

    // --- Damper sizes ------------------------------------------------------------------------------
    // Groups of the damper position codes (accessory value ids of the wall); -1 a code in no group.
    static constexpr int kFrontDamperGroup = 2;
    static constexpr int kSideDamperGroup = 3;
    static constexpr int kTopDamperGroup = 4;
    static int DamperGroup(int positionCode);
    // Sets the first damper record of the damper object (this section or a linked damper part)
    // to the standard damper of a wall of this section: spans, count, size 200 x 100 and its text.
    // With offsetsOnly it keeps the sizes and places the dampers again. The call kind is 1 a plain
    // damper, 2 one that takes the alternative size, 3 a top damper that is always standard, 4 the
    // own damper of a three-damper chamber. std::out_of_range for an offsets-only call on a record
    // without spans.
    void ComputeDamperSizes(CBaseSect& damper, int positionCode, int damperOption, int callKind,
                            double airFlow, bool offsetsOnly);
    // Places damper number index of the record in its spans by the record's alignment codes; with
    // deductFlange a damper against the far end of the second axis keeps this section's damper
    // flange clear. std::out_of_range for an index outside an array it uses.
    void ComputeDamperOffsets(infoSerranda& record, int group, int index, int extraOffset,
                              bool deductFlange) const;

    // --- Damper strips ---------------------------------------------------------------------------
    // Small figures of the damper drawings, appended to the module's CAD objects on the damper
    // layer with the section's position; each call takes one new group number (none when the
    // section has no unit).
    //
    // A louvre strip along x in one view: teeth of 21.21 mm on the edges y and y - height, from
    // the section's louvre depth (GetDefault160 of louvreKind) - 30 mm before endX to endX, with
    // its frame and two end bars.
    void AddDamperStripRecords(qint16 view, double y, int height, infoPannelliSezione& module,
                               double endX, int louvreKind);
    // A louvre strip along y from startY, its edges at x and x - depth, in the plan views (4, 5),
    // the end elevations (0, 2, side) or the side elevations (1, 3). It ends at the net height
    // plus a frame profile, or at length when one is given or in the plan; a fan's strip is drawn
    // in the first view only, at most its louvre depth long, and closed by a rectangle.
    void AddDamperStripRecordPairs(double x, double startY, infoPannelliSezione& module,
                                   double depth, double length, bool plan, bool side);
    // A framed hatched strip from x - t to x and from y - length to y, t 20 mm or 40 mm from an
    // air flow of 10000 m3/h at the section; in the view, and in view 3 too for view 1.
    void AddHatchedStrip(qint16 view, double y, int length, infoPannelliSezione& module, double x);
    // The same turned a quarter turn in the plan: from x - length to x and from y - t to y.
    void AddHatchedStripPlan(qint16 view, double y, int length, infoPannelliSezione& module,
                             double x);
    // A hood 200 mm deep from x - 200 to x in front of a wall at x (side: at x - 200), with a
    // slat every 200 mm: in the side elevations for view 1, as a rectangle in the plan for view
    // 4, nothing in the other views.
    void AddProjection200(qint16 view, double y, int length, infoPannelliSezione& module, double x,
                          bool side);
    // the layer of the section's damper drawings
    QString DamperLayer() const;
    // A writer of the damper layer for the section whose objects make one new group in the views.
    CadObjectWriter DamperObjects(infoPannelliSezione& module, QList<qint16> views);
    // depth of the section's hatched strips: 20 mm, 40 mm from an air flow of 10000 m3/h
    double HatchedStripDepth() const;

    // --- Damper outlines -------------------------------------------------------------------------
    // The outline of a damper (its body, the flange marks at its corners, its blades and, where
    // HasDamperActuator answers true, the box of its actuator) in the views asked. Each call
    // takes one new group number for its objects, on the damper layer; a position of -1 is the
    // section's own. Dashed outlines stand for a damper inside the casing. The actuator's place
    // follows GetNoIndex, the unit's second layout code and the alignment along the first axis
    // (alignA) of the holder's damper, the section's own without a holder. Nothing without a unit.
    //
    // A damper in a front wall. Mode 1, the side elevations (views 1 and 3): the body (x, w, y1,
    // y2) and its blades along y unless bladesFlag. Any other mode, the plan (view 4): the body
    // from y1 over h, as deep as the unit's damper frame whatever w, blades in views 4 and 5
    // (layer "0") only with bladesFlag, and the actuator above or below the body.
    void AddFrontDamperRecord(infoPannelliSezione& module, double x, double w, double y1,
                              double y2, int mode, double h, bool dashed, bool bladesFlag,
                              qint16 position, CBaseSect* holder);
    // A damper in a side wall, at the section's position: view 1 (drawn in view 1 on the near
    // side of the unit, else in view 3) with its flange frame, view 4 with its blades along x
    // unless verticalBlades, view 0 or 2 with its blades along y (layer "0", no group) only with
    // verticalBlades. The near side follows the unit's handing and farSide.
    void AddSideDamperRecord(infoPannelliSezione& module, double x, double w, double y1,
                             double y2, int view, bool dashed, bool farSide, double bladeLength,
                             bool verticalBlades);
    // A damper in the top: view 1 (drawn in views 1 and 3) with its blades along x, view 0 or 2
    // (drawn in both, marked for the module's second pass) or view 4 with its flange frame unless
    // noFrame. A dashed top damper carries no position.
    void AddTopDamperRecord(infoPannelliSezione& module, double x, double w, double y1, double y2,
                            int view, bool noFrame, bool dashed, double bladeLength,
                            qint16 position, CBaseSect* holder);
    // A line at x from y - length to y in the view, with a point at each end.
    void AddEdgeLineRecord(qint16 view, double y, int length, infoPannelliSezione& module,
                           double x);
    // A rectangle from x - width to x and from y1 to y2 with a point at each corner, in the side
    // elevations (views 1 and 3) or, with plan, in the plans (4 and 5).
    void AddStripRectangle(double x, double y1, infoPannelliSezione& module, double width,
                           double y2, bool plan);

    // --- Damper add-ons --------------------------------------------------------------------------
    // What stands in front of the holder's damper in a front wall at wallX, in the view: a second
    // damper, a hatched strip, a 200 mm hood, a louvre and a line element, each where the holder
    // asks for it. They are drawn at the wall when the damper is at the unit's inlet (or the
    // section is a recuperator or a vertical unit's chamber) and again at the outlet end for the
    // last section of a longer unit, where they lengthen the section's outlet extension in view 1.
    void AddFrontDamperAddOns(infoPannelliSezione& module, CBaseSect& holder, double wallX,
                              double y1, double y2, qint16 view, bool inward, qint16 position);
    // A recuperator's damper behind the air at its far wall (not a plate's behind the fan of a
    // one-level unit): its add-ons stand past that wall, as at the unit's outlet.
    bool DamperStandsPastFarWall(const CBaseSect& holder) const;

    // --- Dampers in the executive drawing ---------------------------------------------------------
    // Draws the holder's damper in this section's front wall: in the side elevations and the plan,
    // its face, frame and height dimensions in an end view, then its add-ons. On entry the holder's
    // record holds the x of the section's far end (drawWidth) and the damper's lower y (drawY1); it
    // takes back the side-elevation rectangle drawn (x, depth, y1, y2). An inward damper stands
    // inside the casing and is drawn dashed. A position of -1 is the section's own.
    // std::out_of_range for a position outside the unit or an offset the record lacks.
    void BuildFrontDamperParts(infoPannelliSezione& module, CBaseSect& holder, double x0,
                               bool inward, qint16 position);
    // How far the plan of a damper right after the split of a stacked vertical unit moves beside
    // the first part; 0 where it stays, as sections within the unit's height limit do (with
    // heightLimitOnly that limit alone decides).
    double StackedDamperShift(CBaseSect& holder, int position, bool heightLimitOnly);
    // The holder's dampers in a side wall of this section (far side: positions 473 and 474): each
    // in the side elevation, across the wall in the plan by the unit's handing, and in the two end
    // views, each with its add-ons. The record brings the damper's lower y (drawY1) and takes back
    // the last damper drawn (x, x + width, y1, y2); with bladesFlag the damper is turned.
    // std::out_of_range for an offset the record lacks.
    void BuildSideDamperParts(infoPannelliSezione& module, CBaseSect& holder, double x0,
                              bool inward, bool farSide);
    // The holder's dampers in the top of this section: a strip in the side elevation (stored back
    // as x, x + length, y1, y2) at topY (-1: the module's top value, or the section's height when
    // that is 0), the face in the end view and each damper in the plan, with their add-ons. The
    // section's top extension is the damper depth, 0 for an inward damper or a plain opening.
    void BuildTopDamperParts(infoPannelliSezione& module, CBaseSect& holder, double x0, bool inward,
                             double topY, int view, qint16 position);
    // What stands in front of a side damper whose rectangle in the view (0, 2 or 4) is x, w, y1,
    // y2: drawn once, at the wall; in the end view that faces the unit's near side it lengthens
    // the holder's outlet extension.
    void AddSideDamperAddOns(infoPannelliSezione& module, CBaseSect& holder, double x, double w,
                             double y1, double y2, qint16 view, bool farSide, bool inward);
    // What stands on a top damper: a second damper, a louvre and a line element, drawn once. In
    // view 1 second is the end x of the side-elevation strip, in the end views the face's width.
    void AddTopDamperAddOns(infoPannelliSezione& module, CBaseSect& holder, double x,
                            double second, double y1, double y2, qint16 view, bool inward);

    // --- Virtual operations -----------------------------------------------------------------------
    int Run() override; // prices the section (a section is a job only by its base class)

    virtual void SetOnTop(bool onTop);
    virtual bool HasGroupIndex() const;
    // Whether a junction after a double unit is left out before this section.
    virtual bool OmitsJunctionAfterDoubleUnit() const;
    // Pressure drop of an air side, Pa: 2 the supply side, 3 the return side; -1 no figure (a
    // section with two air sides answers).
    virtual double GetSidePressureDrop(int side);
    // A section on a fan's air path follows the fan's side flag (a filter keeps it as its state).
    virtual void FollowFanSideFlag(bool sideFlag);
    // An air state: °C and relative humidity %.
    struct AirState
    {
        double tempC = 0.0;
        double relHumidityPct = 0.0;
    };
    // The air the section hands on to the coils after it in the season (a chosen exchanger's
    // supply air, a humidifier's outlet); none where the section has none to give.
    virtual std::optional<AirState> GetLeavingAir(bool summer) const;
    virtual bool IsModuleBreakAfter(double moduleLength, int count);
    virtual void SetPosition(int position);
    // The summary shown when the pointer rests on the section's symbol: name, dimensions,
    // weight and pressure drop.
    virtual void GetTooltipText(QString& text);
    virtual int GetAccessoryCount() const;
    virtual void OnAccessoryChanged(int kind, int value);
    // The text number the section shows for a catalogue value of a kind, none when the value is
    // not one of its choices: a kind that two kinds of section share lists the values of both.
    virtual std::optional<int> ChoiceTextNumber(int kind, int valueId, int catalogueText) const;
    virtual int GetSpecialFlags() const;
    virtual double GetAuxValue(double x) const;
    virtual void AddSideAccessoryDrawings(infoPannelliSezione& module, double originX, int value);
    // The height chain of the holder's damper at x less the damper depth and 100 mm, in the side
    // elevation (view 1, with the damper's two heights on the layer given) or the plan.
    virtual void AddCadObject(double x, int view, CBaseSect& holder, const QString& layer,
                              infoPannelliSezione& module);
    virtual double GetWeight();
    virtual double GetCasingWeight();
    // The pieces' weight: a piece of sheet by its developed area, a priced piece as its article
    // weighs (VALOREA kg a piece), whether the section was priced yet or not.
    virtual double GetSheetMetalWeight();
    virtual double GetSheetMass(double area, int material, double thickness);
    virtual void DrawViewSymbol(CGXFanGraphControl* chart);
    // The section's price: its own lines, then the accessory lines (AddHinges), each at its
    // price times its quantity cut to cents; 0 for an incomplete section, the invalid price
    // (-1, -1) as soon as one line has no price. Also kept in m_price.total.
    virtual void ComputePrice(Currency& total);
    // False after a pricing that had no own lines of the kind to build yet: the price is then
    // its accessory lines alone.
    bool HasOwnPriceLines() const { return m_price.hasOwnLines; }
    // Places the section in the row rectangle, draws it when asked and a painter is given, and
    // answers the room it takes along the row.
    virtual int DrawSection(QPainter* painter, int left, int top, int right, int bottom, bool draw);
    virtual void LoadMachineData(int idModel);
    // The catalogue data of the unit's model were read; the loaded flag unless a kind gives
    // that flag a meaning of its own.
    virtual bool HasCatalogueData() const;
    virtual double GetFirstPartLength();
    virtual double GetSecondPartLength();
    virtual int MapSide(int side);
    // With initialise the symbol's base name comes from the type's configuration; otherwise the
    // symbol file name is composed from the accessory choices and the picture loaded.
    virtual void UpdateSymbolName(bool initialise);
    // A price read from the price table before a line takes it; the base keeps it.
    virtual void AdjustPrice(Currency& price);
    virtual int GetDrawingVariant() const;
    // Loads the data-sheet layout (m_strLayoutFile in the report folder Path\ReportPath) into
    // m_gridDataSheet, pristine, with undo off; false when there is no name or the file cannot
    // be read.
    virtual bool LoadGridTemplate();
    // Fills the coded cells of the grid (null: the section's own data sheet). Codes, each taken
    // at its first occurrence in a cell, in this order: "/i" and "/e" start and end a column
    // whose values move up to close gaps; "/n" removes the row when all its coded values are
    // empty; "/v", "/a" and "/d" become GetTechnicalDescription, ExpandValueCode and
    // ExpandTextCode; "/t" becomes the printed name; "/b" shows the picture file named after
    // it; "/G" shows the fan-curve chart, which DrawViewSymbol fills.
    virtual void ApplyGridCellCodes(CCoreGrid* grid);
    // Appends the data sheet to the report, counting the section's extra rows on the page.
    virtual void PrintDataGrid(DataSheetRows* report);
    // Appends the section's further description texts to the list (the base: one empty text).
    virtual void GetExtraDescription(QStringList& texts);
    // The cell-code expansions of the data sheet. start is where the two-letter code begins in
    // cellText; the number after the code is read as StringToLong reads it (0 when none).
    // "/d": a print-language text by number, the position for 0.
    virtual void ExpandTextCode(int start, const QString& cellText, QString& text);
    // "/v": the kind's technical values; the base leaves the text empty.
    virtual void GetTechnicalDescription(int start, const QString& cellText, QString& text);
    // "/a": the base gives one blank.
    virtual void ExpandValueCode(int start, const QString& cellText, QString& text);
    // The section's name in the print language.
    virtual void GetPrintName(QString& name);
    // The section's blocks of the price-detail dump, appended at the grid's end. General data:
    // position and printed name, then length, size, weight, work hours and pressure drop, and
    // an empty row.
    virtual void FillGeneralDataGrid(CCoreGrid& grid);
    // Priced pieces, work time per cycle (accessories in cycle 7), total price and the
    // attenuation bands, closed by an empty row.
    virtual void FillProductionGrid(CCoreGrid& grid);
    // The kind's own rows; the base has none.
    virtual void FillDetailGrid(CCoreGrid& grid);
    // One row per accessory price line: the chosen values that have a text, the formula
    // accessories, the hinges and the door handles; std::out_of_range when a line is missing.
    virtual void FillAccessoryGrid(CCoreGrid& grid);
    // Handles, hinges and the handle's price code of the inspection door, from the height and
    // the panel thickness of the unit's part from the split on.
    virtual void SelectDoorHardware();
    virtual void AddConnectionPoints();
    // Kinds reset what depends on the connection side; the base keeps everything.
    virtual void SetConnectionSide(bool flag);
    // While the offer is in production every kind reports its stored production length
    // (ReportsProductionLength), whatever it computes outside.
    virtual double GetLength();
    // The length the kind's own data give the section from what was chosen for it so far, known
    // also before a choice (a fan not selected, a wheel not calculated): the base's configured
    // length with the section's extra length, less the module's closing frame profile.
    virtual double GetKindLength();
    // GetLength, or while the section's length is not known yet (negative) its kind's length:
    // what the unit's length counts for it.
    double GetCountedLength();
    // The length the section's form and the pane's caption show: GetLength, unless the kind's
    // choice names another.
    virtual double GetShownLength();
    virtual double GetSideExtra1();
    virtual double GetSideExtra2();
    // Width of the unit part that the section stands across, mm; 0 where a kind does not say.
    virtual double GetRowDimension();
    virtual double GetHeight();
    // Whether the section is complete, its kind's own status brought up to date first.
    virtual bool IsComplete();
    // Whether the section is complete as its state stands, changing nothing: what a drawing asks.
    virtual bool IsCompleteAsIs() const;
    virtual quint8 GetStatusFlag() const;
    virtual void SetStatusFlag(quint8 flag);
    // Takes the section's stored accessory choices from the unit's accessory rows (the query
    // UnitAccessoryRowsQuery), which stand on the section's first row: consumes the run of rows
    // with the section's key and leaves the rows on the next section's first row. The kinds then
    // read their own table.
    virtual bool LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta);
    // Writes one SEZIONE_ACCESSORI row per choice that differs from its kind's default, in
    // ascending kind order; stops at the first failed insert. On success the key becomes the
    // section's. The kinds then write their own table.
    virtual bool SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session);
    // Called once the whole unit is read, before it is priced: what follows from the stored rows
    // and the catalogue (a selection made again, the stored choice found in it again), so that a
    // unit opened without any window is complete. Empty when the section is whole; else the stored
    // choice the catalogue no longer holds, and the section stays incomplete. The base has nothing
    // to restore.
    virtual QString RestoreStoredState();
    // What RestoreStoredState found changed since the section was stored that the user is to be
    // told, as a whole sentence naming the section; empty when nothing. The base has nothing.
    virtual QString RestoredChange() const;
    // The numbers the section's forms take, as the section holds them, each with its field, so
    // that a number that came in without a form (a transfer file) meets the same ranges. The base
    // has none.
    virtual QList<HeldInput> HeldInputs() const;
    // The figures the section's calculation gave, as it holds them, each with the range in which
    // the calculation gives it, so that a figure that came in without the calculation (a transfer
    // file) meets the same range. The base has none.
    virtual QList<HeldInput> HeldResults() const;
    // The codes the section's forms choose from lists, as the section holds them, each with the
    // codes its list offers, so that a code that came in without a form meets the same lists. The
    // base has none.
    virtual QList<HeldChoice> HeldChoices() const;
    virtual double GetPressureDrop();
    virtual double GetTablePressureDrop(int tableId);
    virtual bool IsTypeEligible();
    virtual double GetPartHeight();
    virtual void GetTableCondition(QString& text, const QString& name);
    virtual double GetFormulaVariable(const QString& name);
    virtual double EvaluateFormula(const QString& text);
    static constexpr double kFormulaError = -999.0;
    // Shows that a formula cannot be evaluated and answers kFormulaError; the offer's structure
    // formulas report through it too.
    static double ReportFormulaError(const QString& formula);
    virtual double GetCasingArea();
    // Develops every sheet-metal piece (values, developed size, quantity) and answers the area
    // of the unpriced ones in m2, also kept in m_price.sheetMetalAreaM2; -999 after a formula whose
    // "@PG" is not "@PG@" has been shown.
    virtual double ComputeSheetMetalArea();
    // the data sheet's layout file name
    virtual QString GetGridTemplateName();
    // The section's own validity test; it may recompute itself (filters select their cells).
    virtual bool CanChangeTo(bool flag);
    virtual double GetOmegaWidth();
    virtual double GetMaxModuleLength();
    virtual bool NeedsPartition(bool flag);
    virtual void AddFrameParts(infoPannelliSezione& module);
    virtual bool HasDamperDimensions();
    virtual void GetCadFileName(QString& name);
    // Draws a component block from x over a length into the module's CAD objects: the block with
    // a band above and below, its division lines and, in the plan, its hatch, and the partition
    // lines that close the section around it; each of the two views takes a new group number.
    // Nothing for a length of 0 or less.
    virtual void AddComponentBlock(infoPannelliSezione& module, double x, double length);
    // The block's closing lines stand at its start instead of its end.
    virtual bool ReservedH();
    // The block's closing lines are drawn whatever the next section is.
    virtual bool ReservedI();
    // Hooks of the door and module rules, each with its base answer.
    // The fan code of a fan's door panel (kind 1, or 2 for a flagged section): 0.
    virtual int ReservedE(int kind);
    // The door takes an inner frame: true.
    virtual bool ReservedN();
    // A section without partition still marks a door panel: false.
    virtual bool ReservedO();
    // Told of the door panel just marked on a face: nothing.
    virtual void ReservedR(svilPann& panel, int face);
    // No rule asks it yet: true, and no kind says otherwise.
    bool ReservedT();
    // The door may have a jamb before it, and after it: true.
    virtual bool ReservedU();
    virtual bool ReservedV();
    // A front damper closes the section with a partition line behind it: false.
    virtual bool ReservedM();
    // The least width plus panel at which a recuperator stays out of the stacked shift: 0.
    virtual double ReservedC();
    virtual double GetInnerHeight();
    virtual double GetInnerWidth();
    virtual double GetDefault100();
    virtual int GetDefaultOne();
    virtual double GetHeightMargin();
    virtual double GetDefault30();
    virtual double GetWidthMargin();
    virtual double GetMaxDimension(double x);
    // Hooks on an extent of the section's production drawing in a view type, around its uniting
    // with the drawing rectangle: the cut-outs of the dampers before, the second after; the base
    // leaves the second alone.
    virtual void AddDamperCutouts(QRect& rect, int level);
    virtual void Reserved94(QRect& rect, int level);
    virtual double GetDrainPanOffset(double x);
    virtual void BuildDrainPans(infoPannelliSezione& module, double length, CBaseSect* section);
    virtual double GetDrainPanLength();
    virtual double GetStoredLength();
    virtual double GetDrainPanWidth();
    // How far a coil's connections stand out of the casing, mm; 0 for every other kind.
    virtual qint16 GetConnectionProtrusion() const { return 0; }
    virtual bool HasAccessoryOption();
    virtual int GetModuleKind();
    virtual double GetDefault160(double x); // louvre depth of the section's dampers
    virtual int GetDefaultTwo();
    virtual int AddPanelDivisions(infoPannelliSezione& module, int a, int b);
    virtual double GetStoredDimension(const infoPannelliSezione* module);
    // x of a component inside the section, from the section's place in the module (the module's
    // running length): 50 mm in, 50 more behind a neighbour's profile. Cached while
    // m_casing.computeComponentOffset is clear.
    virtual double GetComponentOffset(const infoPannelliSezione& module);
    virtual double GetProfileLength(const infoPannelliSezione& module);
    virtual double AdjustDimension(double x, int mode);
    virtual double GetComponentDepth(CBaseSect* section, int index, const infoSerranda* damper);
    virtual double GetHalfLength();
    // When true the section's damper outlines carry an actuator box.
    virtual bool HasDamperActuator();
    virtual int GetNoIndex();
    virtual double GetDefault15();
    virtual double GetDefault150();
    // Dimensions of the holder's damper drawn in rect (x1, x2, y1, y2). A damper in a front or
    // side wall: its chain before the wall (after it at the outlet end) in the side elevation
    // (view 1) or across the unit in the plan (any other view), with the gaps beside it; secondRow
    // moves the plan's chain beside the first part of a stacked unit.
    virtual void AddDimensionLines(const std::array<double, 4>& rect, int view, CBaseSect& holder,
                                   bool secondRow, infoPannelliSezione& module);
    // A damper in the top: its length and the gap before or after it above the side elevation,
    // or its chain across the plan.
    virtual void AddDimensionLines2(const std::array<double, 4>& rect, int view, CBaseSect& holder,
                                    infoPannelliSezione& module);
    // The damper's heights in the end view 0, beside the unit on the inspection side.
    virtual void AddDimensionLines3(const std::array<double, 4>& rect, CBaseSect& holder,
                                    infoPannelliSezione& module);
    virtual double GetValueOrSecond(int a, double x, int b);
    // The section as a type-8 mixing chamber, or null.
    virtual CBaseSect* AsMixingChamber();
    // The damper parts the section holds outside the unit's row (none in the base).
    virtual QList<CBaseSect*> GetDamperParts();
    // The kind whose accessory catalogue the section's form lists the section's choices from:
    // its own, a plenum's the empty section's.
    virtual int AccessoryCatalogueType() const;
    // The parts whose accessory choices the section's form shows beside its own (none in the
    // base): a unit opened without a window gives them their defaults as the form does.
    virtual QList<CBaseSect*> GetAccessoryParts();
    virtual void ClearStoredValue();
    // The section's production value, kept in m_casing.productionValue: the total of its sheet-metal
    // piece quantities, evaluated anew. The casing computation sums it per module.
    virtual double EvaluatePgFormula();
    virtual void GetDamperRect(std::array<double, 2>& values, int mode);
    virtual void GetModuleRange(std::array<double, 4>& bounds, int mode, int group);
    // The y extent of damper number index of the holder in the side elevation (view 1) or the plan
    // (view 4), by its alignment: groups 1 and 3 a damper in the top or a side wall, 2 and 5 in a
    // front wall. Fills rect's y1 and y2 (rect: x1, x2, y1, y2); in view 1 the holder's damper
    // keeps rect as its drawn rectangle. Other groups and views leave rect as it is.
    // std::out_of_range for an offset the record lacks.
    virtual void BuildProductionGeometry(CBaseSect& holder, int view, std::array<double, 4>& rect,
                                         int group, int index);
    virtual double GetOptionalValueA();
    virtual double GetOptionalValueB();
    virtual void GetEmptyText(QString& text, double x);
    // Adds the section's profiles to the faces of its module from the profile rules of its
    // type, and the profiles around its inspection door. std::out_of_range for a rule's face
    // that the module does not have.
    virtual void ComputeFrameProfiles(infoPannelliSezione& module);
    // The four profiles of a joint with a neighbour: -2 the section's end, -1 its start, else
    // that far into the section.
    void AddNeighbourProfiles(infoPannelliSezione& module, int a);
    // The horizontal profile at the door limit that a module taller than it carries.
    void AddIntermediateProfile(infoPannelliSezione& module);
    // Height of a vertical profile: the net height, cut to the door limit beside no mixing
    // chamber or coil.
    double GetProfileHeight();
    // Profiles around a damper opening of the holder's damper record, appended to one face of
    // the module; each answers whether the record sizes an opening. A: an opening in the top, x
    // offset from the module start. B: an opening in an end wall (face code 0) or in the top (4),
    // on the unit's outlet wall for the last section. C: a side opening at an offset; D: a side
    // opening centred in the section, raised by yOffset. Side 0 the inspection side's wall, 1 the
    // wall opposite. std::out_of_range for a face the module does not have.
    bool AddOpeningProfilesA(infoPannelliSezione& module, const CBaseSect& holder,
                             infoSerranda damper, double xOffset);
    bool AddOpeningProfilesB(infoPannelliSezione& module, const CBaseSect& holder,
                             const infoSerranda& damper, int faceCode);
    bool AddOpeningProfilesC(infoPannelliSezione& module, const CBaseSect& holder,
                             infoSerranda damper, double xOffset, int side);
    bool AddOpeningProfilesD(infoPannelliSezione& module, const CBaseSect& holder,
                             infoSerranda damper, double xOffset, double yOffset, int side);
    virtual bool NeedsProfile();
    virtual double GetDefault1870();
    virtual int GetMinPanelDifference(const infoPannelliSezione* module);
    virtual int GetNeighbourKind(int level);
    virtual double GetTransportLength();
    virtual void BuildProductionParts(infoPannelliSezione& module);
    // The dampers a kind draws into its module's production records from x (a coil's separator
    // asks for them behind its block, with a size of GetDefault100); the base draws none.
    virtual void BuildDampers(infoPannelliSezione& module, double x, double size);
    virtual int GetExtraRows();
    // The section's paragraph of the unit's Word specification filled with its accessory texts
    // and copied for the offer to paste; false when its type has no paragraph. A kind with
    // placeholders of its own opens the paragraph, fills them and passes the document here.
    virtual bool AddWordSpecification(platform::word::WordDocument* document);
    // Cost of the unpriced pieces at the offer's sheet prices, also kept in m_price.sheetMetalCost;
    // the invalid price (-1, -1) for a section without offer. The callers' material code and
    // value are not read: each piece names its own material.
    virtual Currency ComputeSheetMetalPrice(int materialCode = 0, double value = 0.0);
    virtual double ComputeWorkHours();
    virtual double GetAccessoryWorkHours();
    virtual double GetExtraWeightB();
    virtual bool IsSingleCircuit();
    virtual double GetCircuitValue(int circuit);
    // The opening door left of the section: whether the section wants one; drawn only with a
    // painter, when neither measuring nor told not to draw. rect: left, top, right, bottom.
    virtual bool DrawDoorSymbols(QPainter* painter, const std::array<double, 4>& rect,
                                 bool measure, bool noDraw);
    // The closing door right of the section: whether the section wants one; drawn the same way,
    // widening the drawing rectangle by the door.
    virtual bool DrawClosingDoor(QPainter* painter, const std::array<double, 4>& rect, bool noDraw);
    // Shows the description (rich text) in the target, replacing what it held.
    virtual void ShowDescriptionText(int mode, RichTextTarget& target);
    // Rebuilds the accessory lines: the chosen accessories' codes, the priced sheet-metal pieces
    // (which get their line's description, price and weight), the door handles and the hinges,
    // then one line per formula accessory.
    virtual void AddHinges();
    // The kind's own lines; a kind whose lines are built overrides it, the base has none and
    // says so.
    virtual void BuildPriceItems();
    // Fills the lines of one list (the accessory lines, else the own lines) from the price table,
    // line i from code i, as far as both reach.
    void LookupPriceCodes(const QStringList& codes, bool accessoryLines);
    // The article a priced piece is priced by (a code starting with "=" names a table condition),
    // and the weight of the piece's count of it, kg: 0 for an article the price table lacks.
    QString PieceArticleCode(const CQuotaLamiera& piece);
    double PricedPieceWeight(const CQuotaLamiera& piece);
    virtual void GetFaceSize(std::array<int, 2>& size);
    // The bands of the attenuation row with that key: taken with add 0, else added to the bands.
    virtual void SetAttenuation(double key, double add);
    // Lowers an octave-band spectrum by the section's attenuation.
    virtual void ApplyAttenuation(std::array<double, 8>& spectrum);
    // What the fan's form says of a fan section; a section that is no fan gives the neutral
    // answers: not reversed ("Inverti ventilatore"), arrangement 0, supply side.
    virtual bool IsFanReversed() const { return false; }
    virtual int GetFanArrangement() const { return 0; }
    virtual bool IsReturnFan() const { return false; }
    // The fan row's second layout, which turns a plate exchanger's arrangement; false for others.
    virtual bool HasSecondLayout() const { return false; }
    // The fan's drive extra length, mm; 0 for a section that is no fan.
    virtual double GetExtraProfileLength() { return 0.0; }
    // Whether a coil shows its inspection door symbols (its door option); true for the others.
    virtual bool ShowsDoorSymbols() const { return true; }
    // The first part of a mixing chamber; null for the other sections.
    virtual CBaseSect* GetChamberFirstPart() const { return nullptr; }

    // --- Shared state ---------------------------------------------------------------------------
    // The section's symbol in the unit drawing and how the drawing treats it.
    struct SymbolState
    {
        CEMF picture;
        QString baseName;            // FILEGEN of the type
        QString fileName;            // last composed symbol file, without folder
        QRect rect;                  // where the symbol was last drawn (hit tests)
        qint32 widthPct = 0;         // symbol width, percent of the row height
        qint32 variant = 0;          // how far the drawing cuts off the symbol's bottom, device units
        static constexpr qint32 kWholeSymbol = 0;
        static constexpr qint32 kFeetCut = 11;        // the symbol's feet
        static constexpr qint32 kStackedCut = 12;     // a section that stands on another
        qint32 crop = 0;             // cut off the symbol's left, always 0
        std::array<QString, 10> suffixes; // from the FILE texts "name_n", slot n
        double drawingOffset = 0.0;  // symbol raised above the row's top
        bool mirrored = false;       // drawn mirrored: the air flows right to left here
        double drawingVariant = 0.0;
        bool openingDoor = true;     // may show the opening door symbol
        bool closingDoor = true;     // may show the closing door symbol
        // Neighbour selected, moved and deleted with the section in the unit drawing: 2 the one
        // before, 3 the one after, other values none.
        qint32 inspectionNeighbour = 0;
        bool draggable = true;       // may be dragged in the unit drawing
        bool hasMenu = true;         // may be deleted from the drawing's context menu
        bool selectable = true;      // drawn and hit in the unit drawing
    };
    // Results of the last price computation and the work that goes into the section.
    struct PriceResults
    {
        Currency total;
        CArrayPrezzi<priceInfo> lines;      // lines the kind builds itself
        QList<priceInfo> accessoryLines;    // accessories, hinges, handles, sheet metal
        double autoPrice = 0.0;             // price of the code "AUTO"
        bool hasOwnLines = true;
        QList<tempi> workCycles;            // work cycles of the kind
        QList<tempi> computedWorkCycles;    // cycles added for the sheet-metal pieces
        double workMinutes = 0.0;
        QList<CQuotaLamiera> sheetMetal;
        Currency sheetMetalCost;
        double sheetMetalAreaM2 = 0.0;      // developed area of the pieces
    };
    // Where the section stands in a stacked or split unit.
    struct PlaceInUnit
    {
        // MTOP: upper row of a stacked unit. The casing computation reads it as the section's
        // upper-part flag and as its flow flag; SetOnTop sets it.
        bool onTop = false;
        bool doubleUnit = false;     // DOUBLEUNIT: starts the part stacked on the other
        bool splitMark = false;      // starts the unit's second part
        bool returnSide = false;     // on the return air side of its fan
        // Group of sections; for a split candidate (types 8, 22, 23) the split index it was
        // inserted at. -1 none, -2 a split candidate that a later one replaced.
        qint16 groupIndex = -1;
    };
    struct StateFlags
    {
        bool loaded = false;         // the catalogue data are loaded
        bool calculated = true;      // the calculation is valid
        // A choice in the section's form changes the unit drawing: the views redraw
        // (HintSectionRedraw).
        bool redraw = false;
        bool modified = false;       // the user changed a choice of the section
    };
    // What the last catalogue load gave the section.
    struct CatalogueLoad
    {
        qint32 idModelLoaded = -1;      // model of the last catalogue load
        qint32 lengthMm = 0;            // model-specific length from LUNGHEZZE
        qint32 idPressureDropRule = -1; // the type's pressure-drop rule, cached
        qint16 storedPressureDropPa = 0; // for the rule "the section's own value"
    };
    struct AccessoryState
    {
        QMap<qint32, CAccessorioInfo> choices;      // choice per accessory kind
        QHash<qint32, CValAccessorioInfo> values;   // catalogue data per value id
        QHash<qint32, qint32> texts;                // text number per value id
        QList<qint32> kindsRead;                    // kinds in the order stored
    };

    SectionUnit* m_pUnit = nullptr;         // the unit of the owning offer, not owned
    CBaseView* m_pView = nullptr;           // the section's form view, set by the main window; not owned
    qint32 m_nIdSezOfferta = 0;             // key of the section's row in the offers database
    // Keys of the rows the section owns (Crea set) in stored order, given by the unit's load
    // before the section reads its rows.
    QList<qint32> m_arrChildKeys;
    qint32 m_nNameText = -1;                // text number of the section's name
    QString m_strName;                      // name in the interface language
    QString m_strDescription;

    PlaceInUnit m_place;
    StateFlags m_state;
    CatalogueLoad m_catalogue;
    AccessoryState m_accessories;
    SymbolState m_symbol;
    QString m_strLayoutFile;                // layout of the data sheet
    CCoreGrid m_gridDataSheet;
    PriceResults m_price;
    CFormulaParser m_parser;

    double m_dLength = 0.0;                 // last length computed, mm
    double m_dHeight = 0.0;                 // last height computed by a kind that keeps it, mm
    double m_dExtraLength = 0.0;            // added to the configured length, mm
    double m_dPlateExtraLength = 0.0;       // added to a plate recuperator's length, mm
    std::array<double, 8> m_bands{};        // attenuation per octave band, dB

    SectionCasingRecord m_casing;           // doors, dampers and production values of the casing

protected:
    // The symbol's feet by what the unit stands on (its arrangement, or its base under a plate
    // pack): cut off without feet or base (1), whole on feet or on a frame (2, 3); any other code
    // keeps the cut the symbol has.
    void CutSymbolFeet(int standCode);

    // The offer is in production: the section reports the production length the user keeps in
    // the production data editor (m_casing.fixedLengthMm).
    bool ReportsProductionLength() const;

    // The document given, else the kind's paragraph opened into `opened`; null when none opens.
    platform::word::WordDocument* WordDocumentFor(platform::word::WordDocument* document,
                                                  std::unique_ptr<platform::word::WordDocument>& opened);

    // A value text of a profile rule: "=" makes it a formula of the section, anything else is
    // read as the integer it begins with.
    double EvaluateRuleValue(const QString& text);
    // The face list index of a rule's face code (-1 to -4 the side walls by the unit's
    // inspection and connection sides).
    int SideWallFace(int faceCode) const;

    // The face of the module at that index in its face list; std::out_of_range past its end.
    static infoPareteSezione& ModuleFace(infoPannelliSezione& module, int index);
    // Appends a profile with the fields of a new one: no panels, no end position, type -1.
    static void AddProfile(infoPannelliSezione& module, int face, double x, double y,
                           double length, bool horizontal, bool divisionOnly = false,
                           double endPosition = 0.0);

    // The steps of ComputeFrameProfiles.
    void AddRuleProfile(infoPannelliSezione& module, const CInfoOmegaADOAccessor& rule);
    void AddJointProfiles(infoPannelliSezione& module, int at);
    infoPareteSezione& PartitionWall(infoPannelliSezione& module, double wallPosition);
    void AddDoorProfiles(infoPannelliSezione& module);

    // The unit of the owning offer; an offer without a unit while the section has none.
    const SectionUnit& Offer() const;
    // The configuration of the section's type; std::out_of_range when there is none.
    const infoCfgSezione& SectionConfig() const;

    qint32 m_nTypeCode = 0;
    qint32 m_nPosition = 0;                 // 1-based
    QString m_strStatusText;                // shown in the title of the section's form
    qint32 m_nCalcError = 0;                // text number of the calculation error, 0 none
    quint8 m_nStatusFlag = 0;
};
