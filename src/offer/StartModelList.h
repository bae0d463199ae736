#pragma once

#include "offer/CSizeSelection.h"

// The model list of the start sheet's new-unit page: catalogue models read in the order of their
// key, each with its face velocity at the unit's air flow. Unlike the size selection's list it
// stops once four models are listed and takes the thicker panels from model 13 on.
namespace StartModelList {

constexpr int kRows = 5;
// once this many models are listed, the first one well under the maximum velocity ends the list
constexpr int kStopAfter = 4;
// a model with this key or a larger one needs the thicker panels
constexpr int kFirstThickPanelModel = 13;

// The catalogue's models in the order of their key; none when it cannot be read.
std::optional<QList<SizeSelectionModel>> ReadCatalogue(CDBCmdBase& catalogue);

// The list for an air flow, m3/h: the last five models, in catalogue order, whose face velocity
// is under the limit, up to and including the first one more than 0.2 m/s under the maximum
// velocity once four were taken. Each model carries its face velocity, unrounded. Empty for an
// air flow of 0 or less.
QList<SizeSelectionModel> SelectModels(const QList<SizeSelectionModel>& catalogue, int airFlowM3h,
                                       double maxFaceVelocity);

inline bool NeedsThickPanels(qint32 model)
{
    return model >= kFirstThickPanelModel;
}

} // namespace StartModelList
