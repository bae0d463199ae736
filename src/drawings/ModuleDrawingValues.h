#pragma once

class COffer;
struct infoPannelliSezione;
struct infoPareteSezione;

// Values of the unit that the face profiles and the module dimension chains of the executive
// drawing both take.
namespace ModuleDrawingValues {

// The room kept above a module's views for the unit's top dampers: the largest top damper
// protrusion of the sections, with one dimension row above it; 0 without one. In a vertical unit
// only the first part's dampers count, and only for a module of the upper row or of the second
// part.
double TopDamperAllowance(const COffer& offer, const infoPannelliSezione& module);
// How far the dampers stand out beyond the end of the bottom row: those of the last bottom
// section that the casing laid out for the drawing; 0 without one.
double EndDamperProtrusion(const COffer& offer);
// The offer's last module, the technical compartment in a unit with one; std::out_of_range
// without modules.
const infoPannelliSezione& LastModule(const COffer& offer);
bool IsLastModule(const COffer& offer, const infoPannelliSezione& module);
// a face by its index in the module's face list; std::out_of_range outside it
const infoPareteSezione& FaceAt(const infoPannelliSezione& module, int index);

} // namespace ModuleDrawingValues
