#include "offer/SampleTemplates.h"

#include "app/AppDatabases.h"
#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "offer/CSizeSelection.h"
#include "offer/StartModelList.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/fans/CVentMandata.h"
#include "sections/recovery/CRecupStaticoSect.h"

#include <algorithm>
#include <initializer_list>

namespace SampleTemplates {

namespace {

struct SampleUnit
{
    int referenceText;  // the name in the interface language
    const char* reference;  // the name in English, for a language that lacks the text
    int airFlow;        // supply, m3/h
    int returnAirFlow;  // m3/h; 0 for a unit that takes no return air
    bool vertical;      // return part above the supply part
    std::initializer_list<int> sections;  // type codes in the row's order
};

// The model is the smallest that keeps the face velocity at the usual limit.
constexpr double kMaxFaceVelocity = 2.5;

const SampleUnit kUnits[] = {
    // panel filter, direct-expansion cooling coil, fan with its plenum
    {400171, "Supply unit: filter, cooling coil, fan (sample)", 8000, 0, false, {10, 1, 21, 24}},
    // mixing box, panel and bag filters, cooling coil, electric heater, fan with its plenum
    {400172, "Supply unit: mixing box, filters, cooling coil, heater, fan (sample)",
     12000,
     0,
     false,
     {6, 10, 11, 1, 5, 21, 24}},
    // return part above, drawn from the right: filter, fan with its plenum; the heat wheel spans
    // both parts; supply part below: filter, heater, fan with its plenum
    {400173, "Supply and return unit with rotary heat recovery (sample)",
     10000,
     9000,
     true,
     {10, 21, 24, 23, 10, 5, 21, 24}},
    // one level: the return part's filter and fan, the plate pack, then the supply part's filter,
    // heater and fan with its plenum; flows at which the model's packs reach the plate's default
    // efficiency within its default pressure drop
    {400174, "Supply and return unit with plate heat recovery (sample)",
     5800,
     5200,
     false,
     {10, 21, 24, 22, 10, 5, 21, 24}},
    // panel filter, hot-water heating coil, chilled-water cooling coil, fan with its plenum
    {400175, "Supply unit: filter, heating and cooling water coils, fan (sample)", 8000, 0, false, {10, 4, 3, 21, 24}},
    // three-damper mixing box at the head, which takes the return air, panel filter, hot-water
    // heating coil, fan with its plenum
    {400178, "Supply unit: three-damper mixing box, filter, heating coil, fan (sample)",
     10000,
     9000,
     false,
     {8, 10, 4, 21, 24}},
    // panel filter, fan with its plenum, multi-zone coils at the end
    {400179, "Supply unit: filter, fan, multi-zone coils (sample)", 8000, 0, false, {10, 21, 24, 15}},
};

// A unit with a plate pack takes only the models the pack fits.
const SizeSelectionModel* ModelFor(const QList<SizeSelectionModel>& catalogue, const SampleUnit& unit,
                                   QList<SizeSelectionModel>& listed)
{
    const bool plate = std::find(unit.sections.begin(), unit.sections.end(), SectionType::PlateRecovery)
                       != unit.sections.end();
    const auto fits = [plate](const SizeSelectionModel& model) {
        return !plate || CRecupStaticoSect::FitsModel(model.key);
    };
    listed = StartModelList::SelectModels(catalogue, unit.airFlow, kMaxFaceVelocity);
    for (const SizeSelectionModel& model : listed) {
        if (model.faceVelocity <= kMaxFaceVelocity && fits(model))
            return &model;
    }
    const auto last = std::find_if(listed.crbegin(), listed.crend(), fits);
    return last == listed.crend() ? nullptr : &*last;
}

// the template offer's name and notes
constexpr int kOfferNameText = 400176;
constexpr int kOfferNotesText = 400177;

// A text of the interface language; the English given when the language lacks it.
QString TextOr(int textNumber, const char* english)
{
    const QString text = InterfaceText(textNumber).trimmed();
    return text.isEmpty() ? QString::fromLatin1(english) : text;
}

QString ReferenceOf(const SampleUnit& unit)
{
    return TextOr(unit.referenceText, unit.reference);
}

void SetModel(COffer& offer, const SampleUnit& unit, const SizeSelectionModel& model)
{
    offer.EditUnit().m_dMaxFaceVelocity = kMaxFaceVelocity;
    offer.EditUnit().m_nIdModel = model.key;
    offer.SetAirFlow(unit.airFlow, 99);
    const qint16 panels = StartModelList::NeedsThickPanels(model.key) ? 2 : 1;
    offer.EditUnit().m_nPanelThicknessCode = panels;
    offer.EditUnit().m_nProfileSeries = panels;
    offer.SetPartModelData(true, model.code, model.faceVelocity, model.height, model.width, model.number,
                           model.innerHeight, model.innerWidth);
    offer.EditUnit().m_dModelValue17 = model.value17;
}

void SetReturnPart(COffer& offer, const SampleUnit& unit, const SizeSelectionModel& model)
{
    if (unit.returnAirFlow == 0)
        return;
    const double velocity =
        CSizeSelection::FaceVelocity(unit.returnAirFlow, offer.GetInnerHeight(99), offer.GetRowBaseWidth(99));
    offer.SetPartModelData(false, model.code, velocity, model.height, model.width, model.number,
                           model.innerHeight, model.innerWidth);
    offer.SetAirFlow(unit.returnAirFlow, -2);
}

// The plate is drawn by its level and arrangement choices: it takes its model's packs and its
// catalogue's choices, as a plate added from the palette does.
void TakePlateChoices(COffer& offer)
{
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        if (auto* plate = dynamic_cast<CRecupStaticoSect*>(offer.GetSection(i)))
            plate->LoadMachineData(offer.Unit().m_nIdModel);
    }
}

} // namespace

bool Add()
{
    const auto catalogue = StartModelList::ReadCatalogue(appSessions().m_dbMacchine);
    if (!catalogue)
        return false;
    COffer offer;
    offer.StartNewOffer(true);
    offer.EditHeader().m_strCustomer = OfferName();
    offer.EditHeader().m_strNotes = TextOr(kOfferNotesText, "Sample data of our own, for trying the program out.");
    bool first = true;
    for (const SampleUnit& unit : kUnits) {
        if (!first)
            offer.StartNewUnit(true);
        first = false;
        QList<SizeSelectionModel> listed;
        const SizeSelectionModel* model = ModelFor(*catalogue, unit, listed);
        if (!model)
            return false;
        offer.EditUnit().m_strReference = ReferenceOf(unit);
        offer.EditUnit().m_bVertical = unit.vertical;
        SetModel(offer, unit, *model);
        for (const int code : unit.sections) {
            CBaseSect* section = offer.CreateSection(code, -1);
            if (!section)
                return false;
            // the samples' fans are searched among the first library's AC fans
            if (auto* fan = dynamic_cast<CVentMandata*>(section))
                fan->selection.technology = CVentMandata::kComefriFan;
        }
        offer.RenumberSections(false);
        SetReturnPart(offer, unit, *model);
        TakePlateChoices(offer);
        if (!offer.SaveUnitAsTemplate() || !offer.WriteTemplatePicture())
            return false;
    }
    return true;
}

QString OfferName()
{
    return TextOr(kOfferNameText, "Sample templates");
}

QStringList References()
{
    QStringList references;
    for (const SampleUnit& unit : kUnits)
        references.append(ReferenceOf(unit));
    return references;
}

} // namespace SampleTemplates
