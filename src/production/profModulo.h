#pragma once

#include <QtGlobal>

// A reference to a module of the casing from a base-frame piece or a profile record.
struct profModulo
{
    qint32 module = 0;
};
