#pragma once

// One price line of a unit in the offer's price summary. Stand-in: no fields yet.
struct cip1
{
};
