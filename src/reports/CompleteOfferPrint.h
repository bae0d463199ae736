#pragma once

#include "offer/UnitDiscountsStandIn.h"

#include <QtGlobal>

#include <functional>
#include <memory>

class COffer;
class CompleteOfferChoices;
class CPrnGridView;

// What the window does for each unit of a complete offer's print: the steps that need the unit's
// views, the production drawing side and the document's views.
class CompleteOfferUnitSteps
{
public:
    virtual ~CompleteOfferUnitSteps() = default;

    // The sections of the unit just loaded, with their views; false ends the print.
    virtual bool LoadSections() = 0;
    virtual void ArrangeJunctions() = 0;
    // the production drawing of the offer's unit at that index, before its report
    virtual void PrepareDrawings(int unitIndex) = 0;
    // the picture of the loaded unit that its report shows
    virtual void WriteUnitPicture() = 0;
    // the loaded unit's pages appended to the report
    virtual void AppendUnitReport(CPrnGridView& report) = 0;
};

// The complete offer printed without a window: every stored unit of the offer loaded in turn,
// priced with the offer's discounts standing in for its own and appended to one report, with
// the price summary and the Word specification the choices ask for. The print options that a
// unit's load resets are the print's own and go back into the offer after each load. The stored
// unit loaded when the print began is loaded again at its end.
class CompleteOfferPrint
{
public:
    enum class Stage {
        UnitLoaded,   // a unit is loaded and about to be priced
        UnitPrinted,  // its pages are in the report
        UnitsDone,    // every unit is in, or the print ended: what follows may talk to the user
    };
    // Told of each stage; false after a unit's stage cancels the print.
    using Progress = std::function<bool(Stage)>;

    // Whether the print loads a unit in place of the loaded one, which then goes with whatever
    // of it is not saved.
    static bool LoadsOtherUnits(const COffer& offer);

    // The offer's report and its file are the whole offer's from here on.
    CompleteOfferPrint(COffer& offer, CompleteOfferUnitSteps& steps);
    ~CompleteOfferPrint();
    CompleteOfferPrint(const CompleteOfferPrint&) = delete;
    CompleteOfferPrint& operator=(const CompleteOfferPrint&) = delete;

    // The loaded unit is printed as it is stored, like every other unit, not as it is loaded:
    // the user chose not to save its changes.
    void PrintLoadedUnitAsStored() { m_bLoadedUnitAsStored = true; }

    // The report of the confirmed choices; null when the print was cancelled, or a unit did not
    // load or price, the loaded unit then priced again with its own discounts.
    std::unique_ptr<CPrnGridView> Build(const CompleteOfferChoices& choices, const Progress& progress);
    // After the report was printed or shown: the loaded unit priced again with its own discounts,
    // the offer's discounts stored and the summary-only option cleared.
    void Finish();

private:
    // what a unit's load resets and the print still needs
    struct KeptOptions
    {
        bool printDrawing = false;
        bool printPrices = false;
        qint32 idOffer = -1;
        bool printCadSheet = false;
        bool saveCadFile = false;
        qint32 completeOffer = 0;

        static KeptOptions Of(const COffer& offer);
        void PutInto(COffer& offer) const;
    };

    bool AppendUnits(CPrnGridView& report, const CompleteOfferChoices& choices, const Progress& progress);
    // the unit loaded in the offer's place, with the print's options
    bool LoadUnit(qint32 idUnitRow, const KeptOptions& options);
    // the unit of the print's start loaded again, with its own discounts and its price
    void RestoreLoadedUnit();

    COffer& m_offer;
    CompleteOfferUnitSteps& m_steps;
    UnitDiscountsStandIn m_discounts;
    const qint32 m_idStartUnitRow;   // -1: a unit not stored, which the print's loads replace
    bool m_bLoadedUnitAsStored = false;
};
