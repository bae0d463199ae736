#pragma once

#include "app/InputField.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/mixing/MixingChamberCodes.h"

#include <QSizeF>

#include <array>
#include <memory>

// What a mixing chamber reads of its unit model: the damper sizes of the model ("N x A x B":
// count, height and width in mm) and the lengths of a three-damper chamber.
struct MixingChamberCatalogue
{
    QString thirdDamperSizeText;    // L2: third damper of a three-damper chamber
    QString singleDamperSizeText;   // L3: the damper of a one-damper chamber
    // L4: first damper of a two- or three-damper chamber (and a three-damper chamber's second)
    QString firstDamperSizeText;
    QString secondDamperSizeText;   // L5: second damper of a two-damper chamber
    qint32 threeDamperLengthMm = 0;           // LCAMERA8: length of a three-damper chamber
    // LCAMERA8SERR: the same with its standard second damper (263 = 716)
    qint32 threeDamperStandardLengthMm = 0;
    // dampers 1 to 3 of the kind, built from the texts; their text shows "A x B"
    std::array<infoSerranda, 3> dampers;
};

// Mixing chamber section with one (type 6), two (7) or three (8) dampers. The chamber carries its
// first damper itself; each further damper is a damper section (type 27 or 28) that the chamber
// owns and that never stands in the unit's row of sections.
class CCamereMiscela : public CBaseSectGrid
{
public:
    CCamereMiscela(int typeCode, bool createDamperSections);
    ~CCamereMiscela() override;

    // The chamber or damper section reads as another type while its page loads that type's
    // rows; its own code comes back when the scope ends, also through an exception.
    class ScopedTypeCode
    {
    public:
        ScopedTypeCode(CCamereMiscela& section, int typeCode) : m_section(section), m_nSaved(section.m_nTypeCode)
        {
            section.m_nTypeCode = typeCode;
        }
        ~ScopedTypeCode() { m_section.m_nTypeCode = m_nSaved; }
        ScopedTypeCode(const ScopedTypeCode&) = delete;
        ScopedTypeCode& operator=(const ScopedTypeCode&) = delete;

    private:
        CCamereMiscela& m_section;
        qint32 m_nSaved;
    };

    // The air flow the chamber's field takes, m³/h: none (a part without outdoor or recirculated
    // air) up to the largest flow any unit is sized for.
    static InputField AirFlowField();
    // The number that comes into the chamber, its air flow (airFlowM3h). It enters through
    // SetInput, which refuses by the one input rule (AcceptInput) a value that is not finite or
    // lies outside AirFlowField's range; the chamber then keeps its flow.
    enum class Field { AirFlow };
    double Input(Field field) const;
    InputField InputFieldOf(Field field) const;
    bool SetInput(Field field, double value);
    QList<HeldInput> HeldInputs() const override;

    QList<CBaseSect*> GetDamperParts() override;
    // A two-damper chamber's own page lists the options of the one-damper chamber; a damper
    // section's those of its own kind.
    int AccessoryCatalogueType() const override;
    // The damper sections, each on a page of the chamber's form.
    QList<CBaseSect*> GetAccessoryParts() override;
    // The unit's vertical execution: its two parts stand one above the other.
    void SetUnitVertical(bool vertical);

    // The place in the unit; the damper sections take the chamber's offer with it, their own
    // positions follow the unit's renumbering.
    void SetPosition(int position) override;
    // The upper level, and the air flow of the part the chamber stands in from then on.
    void SetOnTop(bool onTop) override;
    // A three-damper chamber ends its module in a vertical unit or once the module is full and
    // long; a one- or two-damper chamber once a long module holds more than eight sections; a
    // junction next always closes the module itself. Otherwise the rule of every section.
    bool IsModuleBreakAfter(double moduleLength, int count) override;
    // Nothing while the unit loads. The wall of a one-damper chamber rebuilds the unit after the
    // unit's redraw; the wall and the damper positions of a two-damper chamber and the position
    // of a one-damper chamber redraw it; other choices say nothing. Every change marks the
    // section modified and its page redraws.
    void OnAccessoryChanged(int kind, int value) override;
    // The sheet-metal pieces of a complete chamber; 0 before.
    double GetWeight() override;
    // The air flows first (see ReconcileAirFlows). Once per model: the model's lengths, the
    // damper sizes of the kind (message 1200030 when the model has none; the sizes held stay),
    // the sheet-metal pieces; the chamber and its damper sections count as loaded from then on.
    void LoadMachineData(int idModel) override;
    // A long chamber travels in two parts (see the transport split in the source).
    double GetFirstPartLength() override;
    double GetSecondPartLength() override;
    double GetTransportLength() override;
    // 10 for a chamber with a damper in its top (its own or a damper section's), else the
    // stored variant.
    int GetDrawingVariant() const override;
    // The kind's line and the damper material (print language): a one-damper chamber names
    // the material on its line for the material execution, a two-damper chamber on a second
    // line, a three-damper chamber has an empty second line.
    void GetExtraDescription(QStringList& texts) override;
    // "/d" numbers 1001 to 1999 name accessory kinds 1 to 999; others as for every grid section.
    void ExpandTextCode(int start, const QString& cellText, QString& text) override;
    // -1 before the catalogue is loaded; the fixed length in production mode. A three-damper
    // chamber has the model's length of its second damper execution, a one-damper chamber with a
    // front damper the type's configured length, the others the model's length; the module's
    // closing profile stands inside the last section of a module.
    double GetLength() override;
    // The fixed height in production mode; 0 for a three-damper chamber of a vertical unit; else
    // the part's height, twice that for a three-damper chamber, which spans both levels.
    double GetHeight() override;
    // One level of a three-damper chamber; the whole height of the others.
    double GetPartHeight() override;
    // The accessory choices, then the chamber's air flow and its damper sections from the rows
    // the chamber owns (the child keys, in stored order); a damper section without a row keeps
    // its start values. A chamber stored incomplete has no row of its own: it keeps the flow it
    // has and loads no damper section. False only when the rows cannot be read.
    bool LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta) override;
    // The accessory choices; a complete chamber then writes its air flow as a whole number and,
    // for each damper section, an owned section row (type 6, the chamber's position and level)
    // followed by the damper section's own rows. The offer's save removes a changed unit's old
    // rows before it writes the new ones.
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session) override;
    // 1.1 x v² (Pa) at the face velocity of the kind's catalogue damper; 0 without a damper
    // face and for a three-damper chamber without its second damper.
    double GetPressureDrop() override;
    // HSERR1..3, LSERR1..3: height and width of the chamber's damper (of the second damper
    // section for 2, the chamber's own when it has none); SERR: 1 with the standard second
    // damper. Other names as for every section.
    double GetFormulaVariable(const QString& name) override;
    // A damper section carries its own damper dimensions.
    bool HasDamperDimensions() override;
    // A one-damper chamber with its damper in the front wall and an execution other than the
    // opening: after a double unit no junction is drawn before it.
    bool OmitsJunctionAfterDoubleUnit() const override;
    // At the start of the next section (level 1), a one-damper chamber with a side damper: 2 when
    // its part is wider than 1800 mm and it does not close its module, else 1 unless it opens
    // its module. 0 in every other case.
    int GetNeighbourKind(int level) override;

    // --- Dampers, symbol and price (CCamereMiscelaDampers.cpp) ---------------------------------
    // The damper records of the chamber and its damper sections: sizes from the catalogue
    // records, then with layout where each damper sits on its wall.
    void ComputeDampers(bool layout);
    // Whether the symbol is drawn mirrored, from the chamber's place in the unit (the argument is
    // not read). Only one- and two-damper chambers ever face the other way.
    int MapSide(int side) override;
    // The chamber's picture from its kind, its damper place and its place in the unit, with the
    // door code of its symbol; a one-damper chamber without a damper place keeps its picture.
    void UpdateSymbolName(bool initialise) override;
    // No lines of its own: the damper sizes and places for the formulas of its sheet-metal
    // pieces, the side accessories of the drawing and the stored dimension.
    void BuildPriceItems() override;
    // The pieces are developed from the current damper sizes before their lines are priced.
    void AddHinges() override;
    // With the flag set always; otherwise complete once the damper sizes are recomputed.
    bool CanChangeTo(bool flag) override;
    // The chamber's hours and those of its damper sections, which take the chamber's place first.
    double ComputeWorkHours() override;

    // --- Production parts (CCamereMiscelaProduction.cpp) ----------------------------------------
    // The dampers' drawing records for the module's face, each damper marked in use: a one- or
    // two-damper chamber's on every call (a two-damper chamber's second damper in the top), a
    // three-damper chamber's top damper and own front damper on face 0 and its third damper on
    // face 1; then the side accessories. The unit's execution is the user's: it is read here.
    void BuildProductionParts(infoPannelliSezione& module) override;
    // A complete two- or three-damper chamber leaves out the panels its catalogue dampers take
    // the place of; the base's door panel is not marked.
    void AddFrameParts(infoPannelliSezione& module) override;
    // The rules' profiles, then the module's flags and the omegas beside the damper openings on
    // the inspection side; a three-damper chamber takes a companion module (face index 1) for its
    // upper level. Nothing before the chamber is complete.
    void ComputeFrameProfiles(infoPannelliSezione& module) override;
    // Where a top opening stands: along the unit and its height (mode 1), or, for a three-damper
    // chamber's top damper, the module start and the opening's height above the frame (mode 0);
    // (0, 0) for a chamber without a top opening.
    void GetDamperRect(std::array<double, 2>& values, int mode) override;
    // The production parts of one damper (the chamber or one of its damper sections) by its wall,
    // unless kindCode names another (2 front, 4 top, 3 or 5 side, -1 its own). innerPlace stands
    // the damper inside the chamber (a front one behind the module start, a top one at half the
    // height); inward draws it inward in any case. Dampers of any other place get no parts.
    void AddDamperParts(CCamereMiscela& damper, infoPannelliSezione& module, int kindCode,
                        bool innerPlace, bool inward);
    // The omegas around a damper section's opening, by its place: the top, the end wall of a
    // vertical unit or a side wall.
    void AddDamperOpeningProfiles(CCamereMiscela& damper, infoPannelliSezione& module);
    // Where a front damper inside the chamber stands along the unit; unchanged here.
    virtual double AdjustDamperOffset(double x);

    // --- Texts (CCamereMiscelaTexts.cpp) ---------------------------------------------------------
    // After the accessory rows, a row per catalogue damper of the kind under its heading: its
    // place and size, the count and the velocity of the chamber's flow through one damper.
    void FillDetailGrid(CCoreGrid& grid) override;
    // The data-sheet codes of the chamber and its damper sections; one blank for a code whose
    // condition does not hold or whose damper section the kind does not have. The cell text is
    // left as it is.
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    // The paragraph of the kind, always opened afresh (the document passed is not used), with the
    // execution, the unit's level and the flows filled in; then the specification rows of the
    // chamber and, pass by pass, of its damper sections. False when the kind has no paragraph.
    bool AddWordSpecification(platform::word::WordDocument* document) override;

    // --- Unit drawing (CCamereMiscelaDrawing.cpp) ---------------------------------------------
    // Edges of a picture on the unit drawing, in drawing units (y grows downwards); a left edge
    // right of the right edge draws the picture mirrored.
    struct DrawingBox
    {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };
    // The chamber's symbol in the box the row offers, then its dampers and the closing door; the
    // extent the chamber takes along its row (its height when stacked in a second row). Nothing
    // without choices (0). Paints only with a painter and the draw flag. The unit is read, never
    // changed: a three-damper chamber is drawn stacked whatever the unit's execution.
    int DrawSection(QPainter* painter, int left, int top, int right, int bottom, bool draw) override;
    // The second damper section, whose joint choice the roof damper's symbols read.
    CBaseSect* GetChamberFirstPart() const override { return m_pDamper2.get(); }
    // One damper of the chamber (the chamber itself or a damper section) drawn into the box,
    // which then holds the damper's picture: on the roof under its hood, on the roof of a
    // three-damper chamber, or stacked at the chamber's end with its grille and joint.
    void DrawHoodDamper(DrawingBox& box, QPainter* painter, CCamereMiscela& damper, bool opening);
    void DrawRoofOpeningDamper(DrawingBox& box, QPainter* painter, CCamereMiscela& damper, bool opening);
    void DrawStackedDamper(DrawingBox& box, QPainter* painter, CCamereMiscela& damper, bool opening);

    std::unique_ptr<CCamereMiscela> m_pDamper2;  // kind 7: type 27; kind 8: type 28
    std::unique_ptr<CCamereMiscela> m_pDamper3;  // kind 8 only: type 27
    CCamereMiscela* m_pParentChamber = nullptr;   // in a damper section: its chamber, not owned
    qint32 m_nDamperNumber = 1;                   // 2 or 3 in a damper section
    // What the chamber is given: the air flow through this object's damper (Portata).
    double airFlowM3h = 0.0;
    MixingChamberCatalogue catalogue;
    // What the catalogue, the symbol and the drawings make of this object's dampers; not stored.
    struct DamperLayout
    {
        // sizes of the first and the second damper, "count x first size x second size" (mm)
        QString firstSizeText;
        QString secondSizeText;
        qint16 verticalUnitHeightMm = 0;   // height of a three-damper chamber in a vertical unit
        double frontDamperShiftMm = 0.0;   // moves the front damper in the production parts
        // The symbol is a "P" picture (standing on the base frame): its box reaches lower.
        bool symbolOnBaseFrame = false;
        // What the executive drawing adds at the unit's end for the chamber's damper: the
        // unit's damper depth when the chamber is last and its damper stands outside, else 0.
        double endAllowanceMm = 0.0;
    };
    DamperLayout damperLayout;

protected:
    // The drawing's working picture: the drawings folder's picture of that name, its natural
    // size on the device (the screen without one); an empty size when it cannot be read, and
    // then nothing is painted until another picture loads.
    virtual QSizeF LoadDrawingPicture(const QString& name, const QPaintDevice* device);
    // Paints the working picture into the edges.
    virtual void PaintDrawingPicture(QPainter& painter, const QRect& edges);

private:
    struct DrawingPicture;
    DrawingPicture LoadPicture(const QString& name, QPainter* painter);
    void PaintPicture(QPainter* painter, const DrawingPicture& picture, const DrawingBox& box);
    // a unit picture's device: its height over its width in mm; 1 on the screen
    double DeviceRatio(const QPainter* painter) const;
    bool IsRecording() const;
    // the box for the doors: a "P" symbol's bottom back where the row ends
    std::array<double, 4> DoorBox(const DrawingBox& box) const;
    // the base's damper symbols around the box, the drawn rectangle widened to hold them
    void DrawWallSymbols(const DrawingBox& box, QPainter* painter, CCamereMiscela& damper, bool opening,
                         bool onTheRoof);
    // the side wall's picture: near or far by the inspection side, the plain or the material one,
    // or the opening
    QString SidePicture(int wallCode, bool plain, bool opening) const;
    void DrawOneDamper(DrawingBox& box, const DrawingBox& sectionBox, QPainter* painter);
    void DrawTwoDampers(DrawingBox& box, const DrawingBox& sectionBox, QPainter* painter);
    void DrawThreeDampers(DrawingBox& box, const DrawingBox& sectionBox, QPainter* painter);
    CEMF m_drawingPicture;
    bool m_bDrawingPictureLoaded = false;

    // A data-sheet line of the dampers: the template text with the unit's damper material, empty
    // second (and, on the first line, third) values and the flow in m³/s.
    QString DamperLineText(int textNumber, double flowM3h, bool firstLine) const;
    // The air flows of the chamber and its damper sections before a catalogue load of idModel.
    void ReconcileAirFlows(int idModel);
    // The model's lengths of a three-damper chamber; both 0 without them.
    void LoadChamberLengths(int idModel);
    // The damper size texts of the model; a model without them is told (text 1200030), and the
    // texts held stay.
    void LoadDamperSizeTexts(int idModel);
    // The kind's catalogue damper records and the page's two size texts, on the chamber and on
    // its damper sections.
    void FillCatalogueDampers();
    // The model's length of the type, or its configured length.
    double ModelLength() const;
    // S of the transport split: the third damper's and the chamber's damper heights with the
    // model's damper panel.
    double StackedDamperHeight() const;
    // What the joint of the two transport parts takes of a three-damper chamber's length: an
    // omega profile and the end allowance at each end (mm).
    double PartJointAllowance() const;
    bool IsThreeDamperChamberOfVerticalUnit() const;
    // The symbol and the dampers drawn as in a unit of two levels: a three-damper chamber, which
    // stands through both, always; the others in a vertical unit.
    bool IsDrawnStacked() const;
    // a chamber of the unit's row, not one of its damper sections
    bool IsChamber() const;
    bool HasSideWall() const;
    bool IsLastSection() const;
    // a fan section stands anywhere before the chamber
    bool HasFanBefore() const;
    // the unit is drawn in two rows and the chamber stands past the second row's marker
    bool IsPastSecondRowMarker() const;

    void BuildThreeDamperParts(infoPannelliSezione& module);
    void AddSideDamperParts(CCamereMiscela& damper, infoPannelliSezione& module, bool inward);
    void AddFrontDamperParts(CCamereMiscela& damper, infoPannelliSezione& module, bool innerPlace,
                             bool inward);
    void AddTopDamperParts(CCamereMiscela& damper, infoPannelliSezione& module, bool innerPlace,
                           bool inward);
    // The vertical omega beside the opening and, in a part lower than a panel may be long, the
    // horizontal one over it, of that length; neither in a part lower than a panel is wide.
    void AddOpeningSideOmegas(infoPannelliSezione& module, double horizontalLength);
    // Marks empty the first panels of the face with the clear opening of one catalogue damper,
    // as many as the damper's count.
    void MarkDamperPanels(infoPannelliSezione& module, const infoSerranda& damper, int face);
};
