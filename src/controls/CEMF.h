#pragma once

// A vector picture (section symbols, unit drawings). Stand-in: holds no picture yet.
class CEMF
{
};
