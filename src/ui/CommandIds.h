#pragma once

// Numbers of the main window's commands, as menus, toolbars, keys and messages name them.
namespace CommandId {

constexpr int NewOffer = 32777;
constexpr int NewUnit = 32833;
constexpr int NewTemplateOffer = 32865;
constexpr int NewTemplateUnit = 32867;
constexpr int OpenTemplate = 32866;
constexpr int OpenOffer = 32775;
constexpr int SaveOffer = 32776;
constexpr int SaveUnitAsTemplate = 32859;
constexpr int Archives = 32828;
constexpr int Print = 32823;
constexpr int PrintPreview = 32822;
constexpr int PrintSetup = 57606;
// the print of the print preview window; no menu, toolbar or key carries it
constexpr int FilePrint = 57607;
constexpr int Exit = 57665;
constexpr int SizeSelection = 32774;
constexpr int PriceCalculation = 32778;
constexpr int PrintCompleteOffer = 32831;
constexpr int PreviewCompleteOffer = 32832;
constexpr int PriceDetailPreview = 32825;
constexpr int RecomputeOnChange = 32780;
constexpr int DeleteUnit = 32834;
constexpr int DeleteOffer = 32882;
constexpr int OfferExport = 32838;
constexpr int OfferImport = 32839;
constexpr int AirTreatment = 32853;
constexpr int Options = 32773;
constexpr int ViewToolbar = 59392;
constexpr int ViewStatusBar = 59393;
constexpr int About = 57664;
constexpr int UnitCombo = 106;
// the section palette's start button: the start sheet with all its pages
constexpr int StartSheet = 1184;
// a button of the main toolbar's resource that the frame always removes
constexpr int SpareToolbarButton = 32852;

// the drawing toolbar
constexpr int ProductionView = 32849;
constexpr int RedrawFromEditor = 32848;
constexpr int SaveDrawingAs = 32875;
constexpr int ZoomOut = 32843;
constexpr int ZoomIn = 32858;
constexpr int DrawingPrintPreview = 32844;
constexpr int RegenerateDrawing = 32842;
constexpr int PanelList = 32850;

// the section commands; no menu, toolbar or key carries them
constexpr int AddSectionFirst = 31000;
constexpr int AddSectionLast = 31040;

// keys of the frame
constexpr int NextPane = 57680;
constexpr int PreviousPane = 57681;
constexpr int EditCopy = 57634;
constexpr int EditCut = 57635;
constexpr int EditPaste = 57637;
constexpr int EditUndo = 57643;

} // namespace CommandId
