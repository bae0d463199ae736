#pragma once

#include "sections/base/CBaseSectGrid.h"

// One class for two kinds: the plenum after a fan (type 24) and the empty spacer section (type 16).
// The empty section is as long as its length option says and ignores its neighbours. The plenum
// takes that length only where a fan blows into it and nothing at its end stops the air; its
// length, its picture and whether it is drawn at all follow the sections around it on every call.
// Neither has a table of its own in the offers database: the accessory choices are all they store.
class CPlenum : public CBaseSectGrid
{
public:
    static constexpr int kEmptySectionMode = 1;
    static constexpr int kPlenumMode = 2;

    // the section length: VAL1 of the chosen value; the empty section's picture by value
    static constexpr int kLengthKind = 227;
    static constexpr int kLength395 = 603;
    static constexpr int kShortPlenum = 604;
    static constexpr int kLength700 = 605;
    static constexpr int kLength1005 = 670;
    static constexpr int kLength1310 = 671;
    // the empty section's intake: doubled height, its own picture at the split
    static constexpr int kIntakeKind = 232;
    static constexpr int kIntake = 616;
    static constexpr int kSideLightKind = 161;
    static constexpr int kNoSideLight = 415;
    static constexpr int kSideLight = 416;
    static constexpr int kSidePortholeKind = 162;
    static constexpr int kNoSidePorthole = 418;
    static constexpr int kSidePorthole = 419;
    // what the fan before the plenum says of it
    static constexpr int kFanPlenumKind = 51;
    static constexpr int kFanWithoutPlenum = 672;
    static constexpr int kFanDischargeKind = 52;
    static constexpr int kFanHorizontalDischarge = 148;

    CPlenum();
    // Makes the new section the empty spacer section.
    void InitAsEmptySection();
    bool IsEmptySection() const { return m_nSectionMode == kEmptySectionMode; }

    // How far below the module's top a side opening's centre stands, negative, from the first
    // part's height H: mode 1 H/2 + H/11 (the porthole), any other mode H - H/7 (the light).
    double GetOpeningOffset(int mode) const;

    // --- Section contract ------------------------------------------------------------------------
    // A plenum longer than 50 mm ends its module once the module is too long and holds more than
    // two sections; otherwise the base rule.
    bool IsModuleBreakAfter(double moduleLength, int count) override;
    // The pictures come from the section's own rules; the type's composed name is never used.
    void UpdateSymbolName(bool initialise) override;
    int DrawSection(QPainter* painter, int left, int top, int right, int bottom, bool draw) override;
    // No table of its own: once per model the sheet-metal pieces, and the section counts as loaded.
    void LoadMachineData(int idModel) override;
    // the plenum's description line once it has a length
    void GetExtraDescription(QStringList& texts) override;
    // "/v1" the length, "/v2" the side light, "/v3" the side porthole, "/v4" the name; else a blank.
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    void FillDetailGrid(CCoreGrid& grid) override;
    // -1 until loaded; the fixed length in production mode; otherwise see CPlenum.cpp.
    double GetLength() override;
    // The empty section is as long as its length choice names, the module's closing frame
    // profile that may stand inside it included; the plenum shows GetLength.
    double GetShownLength() override;
    // The base height, doubled for an empty section with the intake on a unit with a second row.
    double GetHeight() override;
    bool CanChangeTo(bool flag) override;
    bool NeedsPartition(bool flag) override;
    // A section without length is not there: it has no pieces, so no weight, cost or work.
    double ComputeSheetMetalArea() override;
    // The base profiles, then the module's frame flag and its start and height values by face.
    void ComputeFrameProfiles(infoPannelliSezione& module) override;
    // Panel divisions, drain pans and the side porthole and light blocks; nothing at length 0.
    void BuildProductionParts(infoPannelliSezione& module) override;
    // the kind's paragraph only for a section with a length
    bool AddWordSpecification(platform::word::WordDocument* document) override;
    // No lines of its own (it counts as priced); the side porthole and light flags for the
    // production drawing.
    void BuildPriceItems() override;

    qint32 m_nSectionMode = kPlenumMode;
    // How far the empty section with the intake lifts its symbol; the base drawing does not read it.
    double m_dSymbolLift = 0.0;

private:
    // the chosen length's catalogue record; null without one
    const CValAccessorioInfo* LengthRecord() const;
    // The plenum's rules of step 5 and 6: whether it takes the length L chosen, with the stored
    // length set where a neighbour takes it away.
    bool PlenumTakesLength(double chosenLength);
    // Whether the plenum stands where the unit ends or folds: last, split, row end, double unit.
    bool AtUnitBreak() const;
    // The fan that blows into the plenum when it may feed a plenum; null otherwise.
    CBaseSect* FeedingFan() const;
    // the section before, over one junction
    CBaseSect* SectionBeforeOverJunction() const;
    int DrawEmptySection(QPainter* painter, int left, int top, int right, int bottom, bool draw);
    int DrawPlenum(QPainter* painter, int left, int top, int right, int bottom, bool draw);
    // The plenum at a break: drawn as a box of no width, with the open door where the unit folds.
    int DrawCollapsed(QPainter* painter, int left, int top, int right, int bottom, bool draw);
    // Loads a picture of the drawings folder as the section's symbol.
    void LoadSymbol(const QString& name);

    CEMF m_emfDoor;  // the open door drawn where the unit folds
};
