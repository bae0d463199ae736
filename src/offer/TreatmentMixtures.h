#pragma once

class COffer;

// The coil inlet of each season (the treatment sheet's "mixture" states and flows) from the
// outdoor and the recirculated air, shared out as a three-damper chamber at the split lets them
// in where the unit has one (COffer::TakeMixingChamberShares): mixed where the unit has a mixing chamber or a heat recovery,
// the outdoor air as it is where it has neither. Where the heat recovery counts and an exchanger
// at the split is chosen, the outdoor air passes it first: its supply air is what is mixed.
void ComputeTreatmentMixtures(COffer& offer);

// The air leaving the unit in each season (the sheet's outlet states): the last state of the
// season's line of treated air, or the season's mixture where no section treats the air.
void ComputeLeavingAir(COffer& offer);

// The coil rows of the sheet show what the coils do: each rated coil's leaving air temperature
// and duty (kW) in the pair of cells of the target it aims at.
void ShowCoilDuties(COffer& offer);
