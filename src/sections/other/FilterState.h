#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

// A filter section's state: what the unit model's catalogue row, the kind and its chosen options
// give the cell selection, apart from the arrangement the selection works out, and the filter data
// typed by hand. A field's comment names the catalogue column it matches where there is one.

// One group of equal cells of the filter arrangement: 0 the main cells, 1 the second cell size,
// 2 the extra row (or the second bank under the main cells), 3 the corner cells (or the second
// bank under the second size).
struct FilterStage
{
    // what the section form sums up: the stage holds cells, the pocket amount of its cells (none
    // for catalogue cells) and the bag length, its depth
    bool present = false;
    QString pocketText;
    qint32 bagLengthMm = 0;

    qint32 modelId = 0;     // IDFILTRO
    qint32 cellCount = 0;
    qint32 cellFlowM3h = 0; // PORTATA: nominal air flow of one cell
    qint32 frameId = 0;     // IDDIMTELAIO: 0 no frame
    QString priceCode;
    QString sizeText;       // "width x height x depth", mm
    QString frameCode;
    qint32 rows = 0;        // stage 0: the rows and columns of the whole bank
    qint32 columns = 0;
    qint16 cellHeightMm = 0;
    qint16 cellWidthMm = 0;
    qint16 depthMm = 0;       // DIMC
    qint16 outerHeightMm = 0; // with the frame; the cell's own without one
    qint16 outerWidthMm = 0;
    qint16 frameDepthMm = 0;  // DIMCTEL
    QString articleCode;
    QString description;
    double cellWeightKg = 0.0;  // PESO
    double frameWeightKg = 0.0; // PESOTELAIO of the cell's frame; 0 without one
    // clean filter: drop = coefficient x (k x face velocity)^exponent, k a factor of the kind
    double dropCoefficient = 0.0;
    double dropExponent = 0.0;

    // The summary fields from the cells, after the stage was filled or emptied.
    void UpdateSummary();
};

// The unit model's row of SEZIONI_FILTRANTI, read by position.
struct FilterModelCells
{
    std::array<qint16, 6> presetCellCounts{}; // columns 10 to 13, 19 and 18
    std::array<qint16, 16> sizeTemplateIds{}; // columns 37 to 52: IDFILTRO of the size templates
};

// What the kind sets: the catalogue type of its cells, which of the model's size templates it
// takes, its prefilter's type and its fixed texts and figures.
struct FilterKindSettings
{
    qint16 catalogueType = 0; // TIPO of the section's cells
    // indexes into the model's sizeTemplateIds: main cells, second size (and the main's
    // fallback), extra row and corner cells (-1 none)
    qint16 mainTemplate = 0;
    qint16 secondTemplate = 0;
    qint16 rowTemplate = -1;
    qint16 cornerTemplate = -1;
    qint32 secondBankType = -1;        // TIPO of the prefilter cells
    qint32 headerText = 0;             // the data sheet's header text, 0 the kind answers
    double productionOffsetMm = -40.0;
    double weightAdditionKg = 0.0;     // added to the sheet-metal weight
};

// What the chosen options, the offer and the fan of the air path ask of the cells and the texts.
struct FilterChoices
{
    qint32 efficiency = 0; // EFFICIENZA of the section's cells: the kind's first until a class is chosen
    // the cell depth and catalogue subrange the selection asks for; 0 any
    qint32 depthMm = 0;    // DIMC
    qint32 subrange = 0;   // SUBRANGE
    bool secondBank = false;         // stages 2 and 3 hold a prefilter bank
    qint32 secondBankEfficiency = 0; // EFFICIENZA of the prefilter cells
    bool preparedOnly = false;       // only prepared for a filter: no cells supplied
    qint32 frameText = 1;            // the frame row's text of the detail rows
    // The two settings that the offer gives a reference filter of the ecodesign figures; the
    // bag filter takes the efficiency and frame text they select.
    std::array<qint32, 2> referenceSettings{};
    // A state of 2 or 3 follows the side flag of the fan whose air path holds the filter (3 set,
    // 2 clear); any other value stays.
    qint32 fanSideState = 0;
};

// What the cell selection worked out: the four stages of equal cells, the face they fill and
// the bank's size, and the price codes the stages give.
struct FilterArrangement
{
    std::array<FilterStage, 4> stages{};
    double faceAreaM2 = 0.0; // 0 none found
    double bankWidthM = 0.0;
    double bankHeightM = 0.0;
    QStringList priceCodes;  // of the nine price lines, "-1" none
};

// Filter data typed by hand, kept in the section's SEZIONE_FILTRI row.
struct FilterTypedData
{
    QString description; // DESCR: the efficiency class
    QString energyClass;  // ENERGYCLASS
    QString pockets;      // TASCHEFILTRO
    qint16 cleanPressureDropPa = 0; // PERDITA
    qint16 finalPressureDropPa = 0; // PERDITA1
    double setPrice = 0.0;          // PREZZO: list price of one filter set
    qint16 bagLengthMm = 0;         // LEN
};
