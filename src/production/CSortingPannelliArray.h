#pragma once

#include "production/PannelliDim.h"

#include <QList>

// A panel list of the casing: the offer's panel list or the drawing panel list, each with its
// own order.
class CSortingPannelliArray : public QList<PannelliDim>
{
public:
    using QList<PannelliDim>::QList;

    // The offer's panel list: by kind; within a kind by code, then standard sizes first, then
    // by clear width. Equal entries keep their order.
    void SortPanelList();
    // The drawing panel list: top panels, bottom panels, door panels (higher door values
    // first), the rest; within each by clear width, then clear height. std::out_of_range for an entry
    // without face labels.
    void SortDrawingList();
};
