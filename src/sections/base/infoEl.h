#pragma once

// One bill-of-materials element of a casing module. Stand-in: no fields yet.
struct infoEl
{
};
