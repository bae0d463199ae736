#pragma once

#include "sections/coils/CoilList.h"

#include <functional>

class CBatteriaSect;
class CBatteriaRecuperoSect;

// The coil forms that show geometry, fin-pitch, tube and fin lists; each fills them and keeps them
// within the coil library's rules in its own way. A run-around pair shows two coils: the section's
// own and the second coil of the pair.
enum class CoilForm { HeatingWater, CoolingWater, Condenser, Evaporator, RecoveryOwn, RecoverySecond };

// The section fields that one coil's lists are bound to.
struct CoilListFields
{
    qint16* geometry;     // geometry code: the item data of the geometry entry
    double* finPitchMm;   // the number the fin-pitch text begins with
    qint16* tubeKind;     // tube place: from 1 (from 2 on the evaporator form), 0 none
    qint32* tubeItem;     // item data of the tube, -1 none
    qint16* finKind;      // fin place from 0, -1 none
    qint32* finItem;      // item data of the fin, -1 none

    // the coil of a section; of a run-around pair its own coil
    static CoilListFields Of(CBatteriaSect& coil);
    static CoilListFields OfSecond(CBatteriaRecuperoSect& pair);
};

// The geometry, fin-pitch, tube and fin lists of one coil with their selections, as a coil form and
// the calculation commands share them. Entry texts come from the text lookup (the interface
// language in the program); a fin text has its first "(V1)" replaced by the fin thickness.
class CoilListModel
{
public:
    using TextLookup = std::function<QString(int textNumber)>;

    CoilListModel(CoilForm form, TextLookup texts);

    CoilForm form() const { return m_form; }

    CoilList geometry;
    CoilList finPitch;
    CoilList tube;
    CoilList fin;

    // The geometry codes a form's geometry lists offer, whichever maker is chosen.
    static QList<int> OfferedGeometries(CoilForm form);

    // --- Water coils, condensers and evaporators ---------------------------------------------------
    // The geometry list of a new form with the form's first geometry selected.
    void InitGeometryList();
    // Refills the fin-pitch, tube and fin lists for the selected geometry and the maker (1 the coil
    // library, 2 the second maker), keeping the entries selected before where they are still there.
    void FillCoilLists(int maker);
    // The geometry list (and on the water coil form the fin-pitch list, from 1.6 mm) after the user
    // chose another maker.
    void OnMakerChanged(int maker);
    // Keeps the fin within the coil library's rules for the fin pitch and the tube (on the evaporator
    // form first the tube within the rule of refrigerant R410A), storing the lists into the coil
    // first. makerData is the maker the form applies them for: the coil's maker on the water coil
    // form, the maker list's item data on the others (-1 with nothing selected); the water coil and
    // the condenser forms apply them for the coil library only, the evaporator form unless 0.
    void ApplyFinRules(CBatteriaSect& coil, int makerData);
    // Condenser: a steam coil takes steel tubes and aluminium fins of at least 0.2 mm, and its fin
    // list is locked; a refrigerant unlocks it.
    void ApplySteamRule(bool steam);

    // --- Run-around recovery coils -------------------------------------------------------------------
    // The first lists of the form: the maker's geometries with P60 selected, and the four fins of
    // 0.12 mm with finIndex selected (replaced by the first refill).
    void InitRecoveryLists(int maker, int finIndex);
    // The geometry list of the maker, P60 selected.
    void FillRecoveryGeometryList(int maker);
    // Refills the fin-pitch, tube and fin lists for the selected geometry, the maker and the fin
    // pitch, with nothing selected.
    void FillRecoveryLists(int maker, double finPitchMm);
    // Refills the lists for the selected pitch, then selects again what was selected (by the start
    // of its text) and the default fin index when it is 0 or more.
    void RefreshRecoveryLists(int maker, int defaultFinIndex);
    // The fin rules of a run-around coil; the chosen fin's item data goes to fields.finItem.
    void ApplyRecoveryFinRules(CoilListFields fields);

    // --- Both ---------------------------------------------------------------------------------------
    // The selections into the fields, and the fields' values selected in the lists.
    void Store(CoilListFields fields) const;
    void Show(CoilListFields fields);
    // After a load: the tube and fin places of the stored item data (-1 where the lists lack it);
    // a coil stored without item data takes those of the selected entries.
    void TakeStoredItems(CoilListFields fields) const;
    // The tube and fin entries in the text lookup's language again, after it changed; the entries
    // and the selections stay.
    void Translate();
    // the tube kind of the first tube entry
    int FirstTubeKind() const { return m_form == CoilForm::Evaporator ? 2 : 1; }

private:
    CoilListEntry TubeEntry(int textNumber, int material, int thicknessUm) const;
    CoilListEntry FinEntry(int candidate, int geometryCode, bool thickFifth) const;
    // a fin's text with its thickness in place of the first "(V1)"
    QString FinText(int textNumber, double thicknessMm) const;
    void FillTubes(int geometryCode, int maker);
    void FillPitches(int geometryCode, int maker);
    // A fin other than aluminium on P60 or P3012 brings a larger pitch down to 4.0 mm; P60 then
    // selects its first fin of that material, P3012 its first pre-painted fin for a pre-painted
    // one. Answers whether a fin was so selected.
    bool LimitPitchOfNonAluminiumFins(int geometryCode, int finMaterial, double finPitchMm);
    void AddFinCandidates(int geometryCode, int count, int optionalCandidateGeometry, bool thickFifth);

    CoilForm m_form;
    TextLookup m_texts;
};

// After a calculation with the coil library (maker 1; another maker changes nothing), selects the
// tube and fin whose thickness the library rated when the selected ones differ from it, keeping
// the material where the list has it in that thickness; a fin is never thinner than 0.12 mm. The
// new selections go to the fields. Answers the index of the last entry so selected, -1 for none.
int SyncThicknessCombos(CoilListModel& lists, CoilListFields fields, int maker, double tubeWallMm, double finThicknessMm);
