#pragma once

// One work cycle of a section with its time formula. Stand-in: no fields yet.
struct tempi
{
};
