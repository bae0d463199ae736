#pragma once

#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilListModel.h"

// A coil form's lists as the form fills them for the coil, with the coil's geometry, pitch, tube
// and fin selected, stored back into the coil.
inline void ShowCoilInLists(CoilListModel& lists, CBatteriaSect& coil)
{
    lists.InitGeometryList();
    lists.geometry.select(lists.geometry.findData(coil.options.geometry));
    lists.FillCoilLists(coil.options.maker);
    const CoilListFields fields = CoilListFields::Of(coil);
    lists.Show(fields);
    lists.Store(fields);
}
