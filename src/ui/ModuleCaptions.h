#pragma once

#include <QString>

class COffer;
struct infoPannelliSezione;

// How the property pane and the panel tree name a casing module.
namespace ModuleCaptions {

// "Module <number>", with " (VT)" on the unit's last module when it has a technical compartment.
QString Heading(const COffer& offer, int number);
// "<length label> <length> mm": the module's length between the outer faces of its frame.
QString SizeText(const COffer& offer, const infoPannelliSezione& module);

} // namespace ModuleCaptions
