#pragma once

#include <QtGlobal>

// A reference to a module of the casing from a base-frame piece or a profile record; a profile of
// the structure profile list also counts its pieces in that module.
struct profModulo
{
    qint32 module = 0;
    qint32 pieces = 0;
};
