#pragma once

// Numbers of the main window's commands, as menus, toolbars, keys and messages name them.
namespace CommandId {

constexpr int NewOffer = 32777;
constexpr int OpenOffer = 32775;
constexpr int SaveOffer = 32776;
constexpr int Archives = 32828;
constexpr int Print = 32823;
constexpr int PrintPreview = 32822;
constexpr int PrintSetup = 57606;
constexpr int Exit = 57665;
constexpr int SizeSelection = 32774;
constexpr int PriceCalculation = 32778;
constexpr int PrintCompleteOffer = 32831;
constexpr int DeleteUnit = 32834;
constexpr int DeleteOffer = 32882;
constexpr int OfferExport = 32838;
constexpr int OfferImport = 32839;
constexpr int Options = 32773;
constexpr int ViewToolbar = 59392;
constexpr int ViewStatusBar = 59393;
constexpr int About = 57664;

} // namespace CommandId
