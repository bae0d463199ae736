#pragma once

#include "sections/other/CFiltri.h"

// Cell and bag filter section.
class CFiltriACellaTasca : public CFiltri
{
public:
    CFiltriACellaTasca();
};
