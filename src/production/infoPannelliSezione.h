#pragma once

// The casing panel record of one section or module of a unit. Stand-in: no fields yet.
struct infoPannelliSezione
{
};
