#pragma once

// One price line of a section. Stand-in: no fields yet.
struct priceInfo
{
};
