#pragma once

class CRecuperatoreSect;

// The two sections a recovery section brings along when its option asks for them: an empty
// section right after it and a mixing chamber after that, which the unit then fixes in place.
// They go in and out through the main window's section row host.
namespace RecoveryCompanions {

// Inserts the two right after the section, the empty section next to it. The offer's selection
// is set aside meanwhile, so that the window places neither after the selected section. False
// without a host or an offer.
bool Add(CRecuperatoreSect& section);
// The unit fixes the two that follow the section (past junctions) as its companions.
void Fix(CRecuperatoreSect& section);
// Deletes the two sections that follow, past a junction that stands right after the section.
// False without a host or an offer.
bool Remove(CRecuperatoreSect& section);

} // namespace RecoveryCompanions
