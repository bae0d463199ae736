#pragma once

// The update hints that the document passes to its views (DocumentView::OnUpdate). The number is
// the message: views compare it, nothing stores it.
enum DocumentHint : int {
    HintSectionAdded = 1,
    HintSectionRedraw = 2,      // a section's accessory changed what its symbol shows
    HintWriteControls = 3,      // the section views write their controls into their sections
    HintRecompute = 4,          // with a CHintObj: the section views recompute
    HintSectionsLoaded = 5,     // the unit's sections are built: the views show their data
    HintLanguageChanged = 6,    // the interface language changed: the windows translate again
    HintSectionDeleted = 7,     // the unit drawing deleted the selected section
    HintReportAboutToBeBuilt = 9,
    HintLoadValues = 10,        // the section views load their sections' accessory values again
    // the unit was recomputed or the price sheet priced it: the views show its new figures
    HintUnitRecomputed = 12,
    // the sections moved while the production data were shown: the production views
    // rebuild, then redraw
    HintProductionRebuild = 20,
    HintProductionRedraw = 21,
    HintFanReselection = 1044,  // with a CVentHint
    // with a CHintObj of the production data editor (view type in the low 16 bits, drawing
    // options in the high): the production drawing draws that view; its current view; the
    // simplified drawing switched; only the omega profiles shown
    HintProductionView = 1056,
    HintProductionCurrentView = 1057,
    HintProductionSimplified = 1086,
    HintProductionProfilesOnly = 1228,
    // the production drawing's context menu on the offer's selected module and panel: a vertical
    // or horizontal omega, a vertical or horizontal cut, the panel removed, a panel added, the
    // panel machining
    HintAddVerticalOmega = 1066,
    HintAddHorizontalOmega = 1078,
    HintAddVerticalCut = 1079,
    HintAddHorizontalCut = 1080,
    HintRemovePanel = 1081,
    HintAddPanel = 1082,
    HintPanelMachining = 1227,
    // the production drawing asks the production data editor to send its view selection (1056)
    HintProductionViewRequest = 1088,
    HintWriteGrids = 1045,      // the section views write what their grids hold into the sections
    // the air treatment sheet: its values reset, its summer calculation, its values read
    HintTreatmentReset = 1061,
    HintSummerTreatment = 1063,
    HintTreatmentRead = 1064,
    HintPlenumRules = 1069,     // the plenum views apply their rules again
    // the two sections of a run-around pair: the partner rated the pair; the outdoor-air
    // section's form is to rate it
    HintPairRated = 1074,
    HintPairCalculate = 1075,
    HintCheckPageRefresh = 1087, // a coil was rated: its check page checks it again
    HintFanInverted = 1090,     // a fan section's blowing direction changed
    HintUnitLoaded = 1091,      // the unit's sections are loaded and recomputed
    // with a CHintObj holding a section's 0-based index: the air treatment was calculated, the
    // form of that section takes its inlet air from it (sent for each section in unit order, so
    // that a coil finds the air of the coils before it rated anew)
    HintTakeTreatmentAir = 1092,
    // the casing was divided again while the user's omegas stand: the production data editor
    // applies its omega grid again
    HintReapplyOmegas = 1225,
    // with a CBattRecHint: a run-around coil's form chose a geometry its partner's form takes
    HintPairGeometry = 1229,
};
