#pragma once

#include "offer/EcodesignFigures.h"
#include "offer/MachineLimits.h"
#include "offer/OfferHeader.h"
#include "offer/OfferSession.h"
#include "offer/OfferUnitList.h"
#include "offer/SectionRowState.h"
#include "offer/TreatmentDesign.h"
#include "offer/UnitDrawingState.h"
#include "offer/UnitFigures.h"
#include "offer/UnitLines.h"
#include "offer/UnitRow.h"
#include "sections/base/SectionUnit.h"

#include <memory>

class COffer;

// A test's unit: a SectionUnit that answers as the offer it holds behind a pointer, so that a test
// of sections does not compile against the offer. A subclass overrides the answers its test sets;
// the held offer asks its own unit questions through this unit too, so an override answers for the
// offer as well, where a layer that takes an offer reads it through Offer().
class OfferBackedUnit : public SectionUnit
{
public:
    OfferBackedUnit();
    // Answers as an offer held elsewhere (a document's), whose sections keep that offer as their
    // unit; an override answers only those who ask this unit.
    explicit OfferBackedUnit(COffer& offer);
    ~OfferBackedUnit() override;
    OfferBackedUnit(const OfferBackedUnit&) = delete;
    OfferBackedUnit& operator=(const OfferBackedUnit&) = delete;

    // The held offer, for the layers that take one.
    COffer& Offer();
    // The offer's values that a test sets and the interface only reads.
    OfferSession& EditSession();
    OfferHeader& EditHeader();
    OfferUnitList& EditUnits();
    UnitFigures& EditFigures();
    UnitDrawingState& EditDrawing();
    UnitLines& EditLines();
    // The offer's section row and the catalogue values it loads, as a test builds its unit.
    CBaseSect* CreateSection(int code, int index);
    std::unique_ptr<CBaseSect> ReplaceSectionAt(int index, std::unique_ptr<CBaseSect> section);
    void MoveSectionAt(int from, int to);
    void DeleteSectionAt(int index);
    void ClearSections();
    void RenumberSections(bool clearTexts);
    void RebuildJunctionInspectionLists();
    void LoadMachinePanelLimits();
    void LoadPanelDrawings(CBaseSect* section, int type, bool empty, const QString& extraFilter);

    // The offer's answers, unless a subclass overrides them.
    const OfferSession& Session() const override;
    const OfferHeader& Header() const override;
    const OfferUnitList& Units() const override;
    const UnitRow& Unit() const override;
    UnitRow& EditUnit() override;
    const UnitFigures& Figures() const override;
    const UnitDrawingState& Drawing() const override;
    const EcodesignFigures& Ecodesign() const override;
    const TreatmentDesign& Treatment() const override;
    TreatmentDesign& EditTreatment() override;
    const MachineLimits& Limits() const override;
    const SectionRowState& Row() const override;
    SectionRowState& EditRow() override;
    const UnitLines& Lines() const override;
    CDBCmdBase& GetSession() const override;
    CBaseSect* GetSection(int index) const override;
    int GetSectionCount() const override;
    CBaseSect* GetPrevSection(int position, int n) const override;
    CBaseSect* GetNextSection(int position, int n) const override;
    CBaseSect* FindFanBefore(int position) const override;
    int GetSplitIndex() const override;
    int GetSplitIndexUpper() const override;
    int GetFrontLowerFirstPos() const override;
    int GetFrontLowerLastPos() const override;
    int GetRearLowerFirstPos() const override;
    int GetLowerLastPos() const override;
    int GetFrontUpperFirstPos() const override;
    int GetFrontUpperLastPos() const override;
    int GetRearUpperFirstPos() const override;
    int GetRearUpperLastPos() const override;
    int HasTreatmentKind(int kind) override;
    bool HasComponentOnlySection() const override;
    double GetPartValue(int kind, int position) const override;
    double GetFaceVelocity(int position) const override;
    int GetAirFlow(int position) const override;
    double GetInnerHeight(int position) const override;
    double GetHeight(int position) const override;
    double GetHeightPlusPanel(int position) const override;
    double GetNetHeight(int position) const override;
    double GetWidth(int row) const override;
    double GetWidthPlusPanel(int row) const override;
    double GetNetWidth(int row) const override;
    double GetRowBaseWidth(int row) const override;
    int GetPanelThickness() const override;
    int PanelThicknessFromCode(double code) const override;
    int GetProfileSize() const override;
    CasingModel& UnitCasing() override;
    const CasingModel& UnitCasing() const override;
    int GetSectionPanelCount(const CBaseSect& section) const override;
    void AddBladesAlongX(double x, double y, qint16 view, int length, infoPannelliSezione& module,
                         int position, int group, const QString& layer) const override;
    void AddBladesAlongY(double x, double y, qint16 view, int length, infoPannelliSezione& module,
                         int position, int group, const QString& layer) const override;
    qint32 NextObjectGroup() override;
    double GetSheetThickness(int code, int kind) const override;
    Currency GetSheetMetalCost(int material, double area, double thickness) const override;
    Currency GetDrainPanPrice(int material, double areaM2, double& weightKg) override;
    Currency GetOwnDrainPanPrice(int material, double areaM2, double& weightKg) const override;
    double DrainPanAreaM2(int position, double lengthMm) const override;
    bool FilterWordSpecificationRows(int key) override;
    std::unique_ptr<platform::word::WordDocument> OpenSectionWordDocument(int key) override;
    bool FillWordSpecificationMarks(platform::word::WordDocument& document,
                                    const CBaseSect* section) override;
    bool ReplaceWordPlaceholder(platform::word::WordDocument& document, int n, const QString& text) override;
    bool ReplaceWordPlaceholder(platform::word::WordDocument& document, int n, double value,
                                int decimals) override;
    void CopyWordParagraph(const platform::word::WordDocument& paragraph) override;
    void ResetPriceTotal() override;
    void UpdateViews(int beforeSplit, int sectionFlag) override;
    void SetRecoveryFollowerAccessories(int index) override;
    void ClearSectionsOnTop() override;
    bool CheckSectionsComplete() override;

private:
    class HeldOffer;
    const COffer& Held() const;
    std::unique_ptr<HeldOffer> m_heldOffer;  // null for an offer held elsewhere
    COffer& m_offer;
};
