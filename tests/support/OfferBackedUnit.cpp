/*
 * Lets a test's unit and a COffer answer for each other without looping. HeldOffer overrides the
 * offer's virtual unit questions and passes each one to the unit, where a test subclass may have
 * its own answer. Where there is none, OfferBackedUnit calls the COffer implementation by its
 * qualified name, which skips virtual dispatch and so does not come back to HeldOffer. Virtual
 * questions which that implementation asks in turn start at the unit again. Methods that HeldOffer
 * does not override are plain calls on the offer.
 */
#include "support/OfferBackedUnit.h"

#include "offer/COffer.h"
#include "platform/word/WordDocument.h"
#include "sections/base/CBaseSect.h"

// The offer whose unit questions go to the unit that holds it; the unit answers what it does not
// override from the offer's own answers.
class OfferBackedUnit::HeldOffer : public COffer
{
public:
    // Only binds the reference: the unit is still being constructed when this runs, so its methods
    // must not be called here. The COffer base is built before m_unit is bound, and a virtual call
    // made in its constructor stays in COffer.
    explicit HeldOffer(OfferBackedUnit& unit) : m_unit(unit) {}

    // The forwards call the unit's virtual methods, so a subclass override is reached even when
    // the offer's own code asks. A new unit question needs its forward here too, or the offer
    // would go on answering itself and ignore the override.
    const OfferSession& Session() const override { return m_unit.Session(); }
    const OfferHeader& Header() const override { return m_unit.Header(); }
    const OfferUnitList& Units() const override { return m_unit.Units(); }
    const UnitRow& Unit() const override { return m_unit.Unit(); }
    // Writable access is forwarded apart from reading. A subclass that overrides Unit() but not
    // EditUnit() gives the offer its own row to read, while edits still go to the row that
    // COffer::EditUnit() returns.
    UnitRow& EditUnit() override { return m_unit.EditUnit(); }
    const UnitFigures& Figures() const override { return m_unit.Figures(); }
    const UnitDrawingState& Drawing() const override { return m_unit.Drawing(); }
    const EcodesignFigures& Ecodesign() const override { return m_unit.Ecodesign(); }
    const TreatmentDesign& Treatment() const override { return m_unit.Treatment(); }
    TreatmentDesign& EditTreatment() override { return m_unit.EditTreatment(); }
    const MachineLimits& Limits() const override { return m_unit.Limits(); }
    const SectionRowState& Row() const override { return m_unit.Row(); }
    SectionRowState& EditRow() override { return m_unit.EditRow(); }
    const UnitLines& Lines() const override { return m_unit.Lines(); }
    CDBCmdBase& GetSession() const override { return m_unit.GetSession(); }
    CBaseSect* GetSection(int index) const override { return m_unit.GetSection(index); }
    int GetSectionCount() const override { return m_unit.GetSectionCount(); }
    CBaseSect* GetPrevSection(int position, int n) const override
    {
        return m_unit.GetPrevSection(position, n);
    }
    CBaseSect* GetNextSection(int position, int n) const override
    {
        return m_unit.GetNextSection(position, n);
    }
    CBaseSect* FindFanBefore(int position) const override { return m_unit.FindFanBefore(position); }
    int GetSplitIndex() const override { return m_unit.GetSplitIndex(); }
    int GetSplitIndexUpper() const override { return m_unit.GetSplitIndexUpper(); }
    int GetFrontLowerFirstPos() const override { return m_unit.GetFrontLowerFirstPos(); }
    int GetFrontLowerLastPos() const override { return m_unit.GetFrontLowerLastPos(); }
    int GetRearLowerFirstPos() const override { return m_unit.GetRearLowerFirstPos(); }
    int GetLowerLastPos() const override { return m_unit.GetLowerLastPos(); }
    int GetFrontUpperFirstPos() const override { return m_unit.GetFrontUpperFirstPos(); }
    int GetFrontUpperLastPos() const override { return m_unit.GetFrontUpperLastPos(); }
    int GetRearUpperFirstPos() const override { return m_unit.GetRearUpperFirstPos(); }
    int GetRearUpperLastPos() const override { return m_unit.GetRearUpperLastPos(); }
    int HasTreatmentKind(int kind) override { return m_unit.HasTreatmentKind(kind); }
    bool HasComponentOnlySection() const override { return m_unit.HasComponentOnlySection(); }
    double GetPartValue(int kind, int position) const override { return m_unit.GetPartValue(kind, position); }
    double GetFaceVelocity(int position) const override { return m_unit.GetFaceVelocity(position); }
    int GetAirFlow(int position) const override { return m_unit.GetAirFlow(position); }
    double GetInnerHeight(int position) const override { return m_unit.GetInnerHeight(position); }
    double GetHeight(int position) const override { return m_unit.GetHeight(position); }
    double GetHeightPlusPanel(int position) const override { return m_unit.GetHeightPlusPanel(position); }
    double GetNetHeight(int position) const override { return m_unit.GetNetHeight(position); }
    double GetWidth(int row) const override { return m_unit.GetWidth(row); }
    double GetWidthPlusPanel(int row) const override { return m_unit.GetWidthPlusPanel(row); }
    double GetNetWidth(int row) const override { return m_unit.GetNetWidth(row); }
    double GetRowBaseWidth(int row) const override { return m_unit.GetRowBaseWidth(row); }
    int GetPanelThickness() const override { return m_unit.GetPanelThickness(); }
    int PanelThicknessFromCode(double code) const override { return m_unit.PanelThicknessFromCode(code); }
    int GetProfileSize() const override { return m_unit.GetProfileSize(); }
    // Both overloads are forwarded because the constness of the object asked decides which one
    // runs. With one alone, the other would be answered by COffer without the unit being heard.
    CasingModel& UnitCasing() override { return m_unit.UnitCasing(); }
    const CasingModel& UnitCasing() const override { return m_unit.UnitCasing(); }
    int GetSectionPanelCount(const CBaseSect& section) const override
    {
        return m_unit.GetSectionPanelCount(section);
    }
    void AddBladesAlongX(double x, double y, qint16 view, int length, infoPannelliSezione& module,
                         int position, int group, const QString& layer) const override
    {
        m_unit.AddBladesAlongX(x, y, view, length, module, position, group, layer);
    }
    void AddBladesAlongY(double x, double y, qint16 view, int length, infoPannelliSezione& module,
                         int position, int group, const QString& layer) const override
    {
        m_unit.AddBladesAlongY(x, y, view, length, module, position, group, layer);
    }
    qint32 NextObjectGroup() override { return m_unit.NextObjectGroup(); }
    double GetSheetThickness(int code, int kind) const override
    {
        return m_unit.GetSheetThickness(code, kind);
    }
    Currency GetSheetMetalCost(int material, double area, double thickness) const override
    {
        return m_unit.GetSheetMetalCost(material, area, thickness);
    }
    // weightKg is the caller's variable and goes down the whole chain by reference, so an override
    // that returns a price of its own leaves the weight as it was unless it sets that too.
    Currency GetDrainPanPrice(int material, double areaM2, double& weightKg) override
    {
        return m_unit.GetDrainPanPrice(material, areaM2, weightKg);
    }
    Currency GetOwnDrainPanPrice(int material, double areaM2, double& weightKg) const override
    {
        return m_unit.GetOwnDrainPanPrice(material, areaM2, weightKg);
    }
    double DrainPanAreaM2(int position, double lengthMm) const override
    {
        return m_unit.DrainPanAreaM2(position, lengthMm);
    }
    bool FilterWordSpecificationRows(int key) override { return m_unit.FilterWordSpecificationRows(key); }
    std::unique_ptr<platform::word::WordDocument> OpenSectionWordDocument(int key) override
    {
        return m_unit.OpenSectionWordDocument(key);
    }
    bool FillWordSpecificationMarks(platform::word::WordDocument& document, const CBaseSect* section) override
    {
        return m_unit.FillWordSpecificationMarks(document, section);
    }
    // The two overloads differ in what follows n: a text, or a number with its decimals. Each goes
    // to the unit's overload of the same shape, so overriding one leaves the other with the
    // offer's answer.
    bool ReplaceWordPlaceholder(platform::word::WordDocument& document, int n, const QString& text) override
    {
        return m_unit.ReplaceWordPlaceholder(document, n, text);
    }
    bool ReplaceWordPlaceholder(platform::word::WordDocument& document, int n, double value,
                                int decimals) override
    {
        return m_unit.ReplaceWordPlaceholder(document, n, value, decimals);
    }
    void CopyWordParagraph(const platform::word::WordDocument& paragraph) override
    {
        m_unit.CopyWordParagraph(paragraph);
    }
    void ResetPriceTotal() override { m_unit.ResetPriceTotal(); }
    void UpdateViews(int beforeSplit, int sectionFlag) override
    {
        m_unit.UpdateViews(beforeSplit, sectionFlag);
    }
    void SetRecoveryFollowerAccessories(int index) override { m_unit.SetRecoveryFollowerAccessories(index); }
    void ClearSectionsOnTop() override { m_unit.ClearSectionsOnTop(); }
    bool CheckSectionsComplete() override { return m_unit.CheckSectionsComplete(); }

private:
    // Points back at the unit that owns this offer through m_heldOffer, so the unit is there for
    // as long as the offer is.
    OfferBackedUnit& m_unit;
};

// m_heldOffer is declared before m_offer and is therefore initialised first. Swapping the two
// members would bind m_offer through a pointer that is not set yet.
OfferBackedUnit::OfferBackedUnit() : m_heldOffer(std::make_unique<HeldOffer>(*this)), m_offer(*m_heldOffer) {}

// m_heldOffer stays null and only a reference is kept, so the offer has to outlive this unit. The
// qualified calls further down take COffer's implementation even if the given offer is of a class
// derived from it.
OfferBackedUnit::OfferBackedUnit(COffer& offer) : m_offer(offer) {}

// Defined here, where HeldOffer is complete, because unique_ptr needs the full type to delete it.
// While the COffer destructor runs, HeldOffer's overrides are already out of play, so a question
// asked there is answered by COffer and not by the unit being torn down.
OfferBackedUnit::~OfferBackedUnit() = default;

// m_offer is a reference, so even in a const method it names a non-const COffer. Going through
// Held() makes the object const, which selects the const overload where there are two, as with
// UnitCasing(), and stops a const answer from calling a non-const method.
const COffer& OfferBackedUnit::Held() const
{
    return m_offer;
}

COffer& OfferBackedUnit::Offer()
{
    return m_offer;
}

// Unqualified, unlike the answers further down: HeldOffer has no override of this, so the call
// cannot return to the unit. An override of Session() does not redirect it, and edits still go to
// the offer's session.
OfferSession& OfferBackedUnit::EditSession()
{
    return m_offer.EditSession();
}

OfferHeader& OfferBackedUnit::EditHeader()
{
    return m_offer.EditHeader();
}

OfferUnitList& OfferBackedUnit::EditUnits()
{
    return m_offer.EditUnits();
}

UnitFigures& OfferBackedUnit::EditFigures()
{
    return m_offer.EditFigures();
}

UnitDrawingState& OfferBackedUnit::EditDrawing()
{
    return m_offer.EditDrawing();
}

UnitLines& OfferBackedUnit::EditLines()
{
    return m_offer.EditLines();
}

// If the offer asks for unit values while it builds the section, the held offer gets them from the
// unit, so the overrides a section depends on must be ready to answer before this call.
CBaseSect* OfferBackedUnit::CreateSection(int code, int index)
{
    return m_offer.CreateSection(code, index);
}

// Ownership of section moves on to the offer. The pointer that comes back belongs to the caller,
// and what it holds is destroyed if the result is ignored.
std::unique_ptr<CBaseSect> OfferBackedUnit::ReplaceSectionAt(int index, std::unique_ptr<CBaseSect> section)
{
    return m_offer.ReplaceSectionAt(index, std::move(section));
}

void OfferBackedUnit::MoveSectionAt(int from, int to)
{
    m_offer.MoveSectionAt(from, to);
}

// The change is made in the offer alone. A subclass that answers GetSection() or GetSectionCount()
// from values of its own has to keep those in step itself.
void OfferBackedUnit::DeleteSectionAt(int index)
{
    m_offer.DeleteSectionAt(index);
}

void OfferBackedUnit::ClearSections()
{
    m_offer.ClearSections();
}

void OfferBackedUnit::RenumberSections(bool clearTexts)
{
    m_offer.RenumberSections(clearTexts);
}

void OfferBackedUnit::RebuildJunctionInspectionLists()
{
    m_offer.RebuildJunctionInspectionLists();
}

void OfferBackedUnit::LoadMachinePanelLimits()
{
    m_offer.LoadMachinePanelLimits();
}

void OfferBackedUnit::LoadPanelDrawings(CBaseSect* section, int type, bool empty, const QString& extraFilter)
{
    m_offer.LoadPanelDrawings(section, type, empty, extraFilter);
}

// The qualified name is what ends the chain. With Held().Session() the held offer would dispatch
// to HeldOffer::Session(), which asks m_unit.Session(), which is this method again, until the
// stack overflowed. The answers below that HeldOffer forwards need the COffer:: prefix for the
// same reason.
const OfferSession& OfferBackedUnit::Session() const
{
    return Held().COffer::Session();
}

const OfferHeader& OfferBackedUnit::Header() const
{
    return Held().COffer::Header();
}

const OfferUnitList& OfferBackedUnit::Units() const
{
    return Held().COffer::Units();
}

const UnitRow& OfferBackedUnit::Unit() const
{
    return Held().COffer::Unit();
}

// Asked on m_offer directly, since Held() gives only a const view. The prefix is needed here just
// as much, as HeldOffer forwards EditUnit() too.
UnitRow& OfferBackedUnit::EditUnit()
{
    return m_offer.COffer::EditUnit();
}

const UnitFigures& OfferBackedUnit::Figures() const
{
    return Held().COffer::Figures();
}

const UnitDrawingState& OfferBackedUnit::Drawing() const
{
    return Held().COffer::Drawing();
}

const EcodesignFigures& OfferBackedUnit::Ecodesign() const
{
    return Held().COffer::Ecodesign();
}

const TreatmentDesign& OfferBackedUnit::Treatment() const
{
    return Held().COffer::Treatment();
}

TreatmentDesign& OfferBackedUnit::EditTreatment()
{
    return m_offer.COffer::EditTreatment();
}

const MachineLimits& OfferBackedUnit::Limits() const
{
    return Held().COffer::Limits();
}

const SectionRowState& OfferBackedUnit::Row() const
{
    return Held().COffer::Row();
}

SectionRowState& OfferBackedUnit::EditRow()
{
    return m_offer.COffer::EditRow();
}

const UnitLines& OfferBackedUnit::Lines() const
{
    return Held().COffer::Lines();
}

CDBCmdBase& OfferBackedUnit::GetSession() const
{
    return Held().COffer::GetSession();
}

// Say the held offer's code calls GetSection(2): HeldOffer asks the unit, and an override in a
// subclass answers without this body running. With no override this body runs, and COffer answers
// for index 2 itself.
CBaseSect* OfferBackedUnit::GetSection(int index) const
{
    return Held().COffer::GetSection(index);
}

int OfferBackedUnit::GetSectionCount() const
{
    return Held().COffer::GetSectionCount();
}

// Only the outer call skips dispatch. If COffer's search asks GetSection() or GetSectionCount() on
// its way, a held offer takes those answers from the unit, so overriding them can change what is
// found here.
CBaseSect* OfferBackedUnit::GetPrevSection(int position, int n) const
{
    return Held().COffer::GetPrevSection(position, n);
}

CBaseSect* OfferBackedUnit::GetNextSection(int position, int n) const
{
    return Held().COffer::GetNextSection(position, n);
}

CBaseSect* OfferBackedUnit::FindFanBefore(int position) const
{
    return Held().COffer::FindFanBefore(position);
}

int OfferBackedUnit::GetSplitIndex() const
{
    return Held().COffer::GetSplitIndex();
}

int OfferBackedUnit::GetSplitIndexUpper() const
{
    return Held().COffer::GetSplitIndexUpper();
}

int OfferBackedUnit::GetFrontLowerFirstPos() const
{
    return Held().COffer::GetFrontLowerFirstPos();
}

int OfferBackedUnit::GetFrontLowerLastPos() const
{
    return Held().COffer::GetFrontLowerLastPos();
}

int OfferBackedUnit::GetRearLowerFirstPos() const
{
    return Held().COffer::GetRearLowerFirstPos();
}

int OfferBackedUnit::GetLowerLastPos() const
{
    return Held().COffer::GetLowerLastPos();
}

int OfferBackedUnit::GetFrontUpperFirstPos() const
{
    return Held().COffer::GetFrontUpperFirstPos();
}

int OfferBackedUnit::GetFrontUpperLastPos() const
{
    return Held().COffer::GetFrontUpperLastPos();
}

int OfferBackedUnit::GetRearUpperFirstPos() const
{
    return Held().COffer::GetRearUpperFirstPos();
}

int OfferBackedUnit::GetRearUpperLastPos() const
{
    return Held().COffer::GetRearUpperLastPos();
}

int OfferBackedUnit::HasTreatmentKind(int kind)
{
    return m_offer.COffer::HasTreatmentKind(kind);
}

bool OfferBackedUnit::HasComponentOnlySection() const
{
    return Held().COffer::HasComponentOnlySection();
}

double OfferBackedUnit::GetPartValue(int kind, int position) const
{
    return Held().COffer::GetPartValue(kind, position);
}

double OfferBackedUnit::GetFaceVelocity(int position) const
{
    return Held().COffer::GetFaceVelocity(position);
}

int OfferBackedUnit::GetAirFlow(int position) const
{
    return Held().COffer::GetAirFlow(position);
}

double OfferBackedUnit::GetInnerHeight(int position) const
{
    return Held().COffer::GetInnerHeight(position);
}

// Each measure goes to its own COffer method. An overridden GetHeight() therefore affects
// GetNetHeight() or GetHeightPlusPanel() only where COffer's code for these asks the held offer
// for the height.
double OfferBackedUnit::GetHeight(int position) const
{
    return Held().COffer::GetHeight(position);
}

double OfferBackedUnit::GetHeightPlusPanel(int position) const
{
    return Held().COffer::GetHeightPlusPanel(position);
}

double OfferBackedUnit::GetNetHeight(int position) const
{
    return Held().COffer::GetNetHeight(position);
}

double OfferBackedUnit::GetWidth(int row) const
{
    return Held().COffer::GetWidth(row);
}

double OfferBackedUnit::GetWidthPlusPanel(int row) const
{
    return Held().COffer::GetWidthPlusPanel(row);
}

double OfferBackedUnit::GetNetWidth(int row) const
{
    return Held().COffer::GetNetWidth(row);
}

double OfferBackedUnit::GetRowBaseWidth(int row) const
{
    return Held().COffer::GetRowBaseWidth(row);
}

int OfferBackedUnit::GetPanelThickness() const
{
    return Held().COffer::GetPanelThickness();
}

int OfferBackedUnit::PanelThicknessFromCode(double code) const
{
    return Held().COffer::PanelThicknessFromCode(code);
}

int OfferBackedUnit::GetProfileSize() const
{
    return Held().COffer::GetProfileSize();
}

// Has to be asked on m_offer: on Held() the const overload would be chosen, and its result does
// not convert to the non-const reference returned here.
CasingModel& OfferBackedUnit::UnitCasing()
{
    return m_offer.COffer::UnitCasing();
}

const CasingModel& OfferBackedUnit::UnitCasing() const
{
    return Held().COffer::UnitCasing();
}

int OfferBackedUnit::GetSectionPanelCount(const CBaseSect& section) const
{
    return Held().COffer::GetSectionPanelCount(section);
}

void OfferBackedUnit::AddBladesAlongX(double x, double y, qint16 view, int length,
                                      infoPannelliSezione& module, int position, int group,
                                      const QString& layer) const
{
    Held().COffer::AddBladesAlongX(x, y, view, length, module, position, group, layer);
}

void OfferBackedUnit::AddBladesAlongY(double x, double y, qint16 view, int length,
                                      infoPannelliSezione& module, int position, int group,
                                      const QString& layer) const
{
    Held().COffer::AddBladesAlongY(x, y, view, length, module, position, group, layer);
}

qint32 OfferBackedUnit::NextObjectGroup()
{
    return m_offer.COffer::NextObjectGroup();
}

double OfferBackedUnit::GetSheetThickness(int code, int kind) const
{
    return Held().COffer::GetSheetThickness(code, kind);
}

Currency OfferBackedUnit::GetSheetMetalCost(int material, double area, double thickness) const
{
    return Held().COffer::GetSheetMetalCost(material, area, thickness);
}

// A separate question from GetOwnDrainPanPrice(), though the arguments are the same: a test that
// overrides one still gets COffer's answer from the other.
Currency OfferBackedUnit::GetDrainPanPrice(int material, double areaM2, double& weightKg)
{
    return m_offer.COffer::GetDrainPanPrice(material, areaM2, weightKg);
}

Currency OfferBackedUnit::GetOwnDrainPanPrice(int material, double areaM2, double& weightKg) const
{
    return Held().COffer::GetOwnDrainPanPrice(material, areaM2, weightKg);
}

double OfferBackedUnit::DrainPanAreaM2(int position, double lengthMm) const
{
    return Held().COffer::DrainPanAreaM2(position, lengthMm);
}

bool OfferBackedUnit::FilterWordSpecificationRows(int key)
{
    return m_offer.COffer::FilterWordSpecificationRows(key);
}

// The unit keeps no hold on the document. The caller owns what comes back and passes it on by
// reference to FillWordSpecificationMarks() and ReplaceWordPlaceholder().
std::unique_ptr<platform::word::WordDocument> OfferBackedUnit::OpenSectionWordDocument(int key)
{
    return m_offer.COffer::OpenSectionWordDocument(key);
}

bool OfferBackedUnit::FillWordSpecificationMarks(platform::word::WordDocument& document,
                                                 const CBaseSect* section)
{
    return m_offer.COffer::FillWordSpecificationMarks(document, section);
}

// A subclass that declares just one of the two overloads hides the other from callers that use the
// subclass type. Calls through an OfferBackedUnit reference, as HeldOffer makes them, still find
// both.
bool OfferBackedUnit::ReplaceWordPlaceholder(platform::word::WordDocument& document, int n,
                                             const QString& text)
{
    return m_offer.COffer::ReplaceWordPlaceholder(document, n, text);
}

bool OfferBackedUnit::ReplaceWordPlaceholder(platform::word::WordDocument& document, int n, double value,
                                             int decimals)
{
    return m_offer.COffer::ReplaceWordPlaceholder(document, n, value, decimals);
}

void OfferBackedUnit::CopyWordParagraph(const platform::word::WordDocument& paragraph)
{
    m_offer.COffer::CopyWordParagraph(paragraph);
}

// An override can add to this action rather than replace it by calling
// OfferBackedUnit::ResetPriceTotal() from its body. An unqualified call there would call the
// override itself again.
void OfferBackedUnit::ResetPriceTotal()
{
    m_offer.COffer::ResetPriceTotal();
}

void OfferBackedUnit::UpdateViews(int beforeSplit, int sectionFlag)
{
    m_offer.COffer::UpdateViews(beforeSplit, sectionFlag);
}

void OfferBackedUnit::SetRecoveryFollowerAccessories(int index)
{
    m_offer.COffer::SetRecoveryFollowerAccessories(index);
}

void OfferBackedUnit::ClearSectionsOnTop()
{
    m_offer.COffer::ClearSectionsOnTop();
}

// An override fixes the verdict for the held offer as well: if it returns true, the offer's own
// virtual call of CheckSectionsComplete() gets true through HeldOffer, and COffer's check does not
// run.
bool OfferBackedUnit::CheckSectionsComplete()
{
    return m_offer.COffer::CheckSectionsComplete();
}
