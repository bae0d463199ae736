#pragma once

#include "platform/grid/GridCore.h"

// A grid without a window: a section builds its printed data sheet in one, and the report loads
// each page layout into one before it appends the page to the report.
class CCoreGrid : public GridCore
{
    Q_OBJECT
public:
    using GridCore::GridCore;
};
