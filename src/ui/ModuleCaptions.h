#pragma once

#include <QString>

class COffer;
struct infoPannelliSezione;

// How the property pane and the panel tree name a casing module, in the interface language.
namespace ModuleCaptions {

// "Module <number>", with " (VT)" on the unit's last module when it has a technical compartment.
QString Heading(const COffer& offer, int number);
QString Heading(int number, bool technicalCompartment);
// "<length label> <length> mm": the module's length between the outer faces of its frame.
QString SizeText(const COffer& offer, const infoPannelliSezione& module);
QString SizeText(double lengthMm, bool labelled);

// what SizeText(offer, module) writes: the length between the frame's outer faces, and whether
// the module carries a label
double OuterLengthMm(const COffer& offer, const infoPannelliSezione& module);
bool IsLabelled(const infoPannelliSezione& module);
// whether module <number> is the unit's technical compartment
bool IsTechnicalCompartment(const COffer& offer, int number);

} // namespace ModuleCaptions
