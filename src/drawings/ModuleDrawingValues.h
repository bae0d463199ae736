#pragma once

#include <QtGlobal>

class CBaseSect;
class COffer;
struct infoPannelliSezione;
struct infoPareteSezione;

// Values of the unit that the face profiles and the module dimension chains of the executive
// drawing both take.
namespace ModuleDrawingValues {

constexpr int kWholeUnit = 99;          // the unit's values, not a section's
// face indexes of a module; a view type shows the face of its index
constexpr int kTopFace = 4;
constexpr int kBottomFace = 5;
// the unit's connection side: the technical compartment stands above or below the plan
constexpr qint32 kConnectionsAbovePlan = 0;
constexpr qint32 kConnectionsBelowPlan = 1;
// the side a dimension's line stands on
constexpr int kLeftSide = 1;
constexpr int kRightSide = 2;
constexpr int kBelowSide = 3;
constexpr int kAboveSide = 4;

// How far the base reaches below the modules: the base frame, and the feet under a frame on feet.
double BaseDepth(const COffer& offer);

// The largest top damper protrusion of the sections before `count`; 0 when none stands out.
double TopDamperProtrusion(const COffer& offer, int count);
// The room kept above a module's views for the unit's top dampers: the largest top damper
// protrusion of the sections, with two dimension rows (rowSpacing) above it; 0 without one. In a
// vertical unit only the first part's dampers count, and only for a module of the upper row or of
// the second part.
double TopDamperAllowance(const COffer& offer, const infoPannelliSezione& module, double rowSpacing);
// How far the dampers stand out beyond the end of the bottom row: those of the last bottom
// section that the casing laid out for the drawing; 0 without one.
double EndDamperProtrusion(const COffer& offer);
// The section at the unit's split; null without one.
CBaseSect* SplitSection(const COffer& offer);
// The first section of the bottom row (the split section of a vertical unit); null without one.
const CBaseSect* StartSection(const COffer& offer);
// How far the dampers stand out before the start of the bottom row: those of its first section
// (the split section of a vertical unit); 0 without one.
double StartDamperProtrusion(const COffer& offer);
// the largest side offset of the unit's modules, 0 when none stands out
double LargestSideOffset(const COffer& offer);
// The offer's last module, the technical compartment in a unit with one; std::out_of_range
// without modules.
const infoPannelliSezione& LastModule(const COffer& offer);
bool IsLastModule(const COffer& offer, const infoPannelliSezione& module);
// Whether a side view draws a module standing above another (a module of the upper row, or of
// a vertical unit's second part): the panel dimensions of its base then take a row of their own
// below the unit, under those of the bottom deck.
bool HasRaisedModules(const COffer& offer);
// The height of the tallest module, at least the unit's (its height for the whole unit): a slot-1
// module of the upper row of a unit that is not vertical stands on the one before it.
double TallestModule(const COffer& offer);
// Whether module `index` is the upper level's module of a plate pack through both levels of a
// vertical unit: it follows the pack's module and stands over it, on the upper row.
bool IsUpperLevelOfThePack(const COffer& offer, qsizetype index);
// a face by its index in the module's face list; std::out_of_range outside it
const infoPareteSezione& FaceAt(const infoPannelliSezione& module, int index);

} // namespace ModuleDrawingValues
