#include "offer/StartModelList.h"

namespace StartModelList {

std::optional<QList<SizeSelectionModel>> ReadCatalogue(CDBCmdBase& catalogue)
{
    return CSizeSelection::ReadCatalogue(catalogue, CSizeSelection::ModelOrder::Key);
}

QList<SizeSelectionModel> SelectModels(const QList<SizeSelectionModel>& catalogue, int airFlowM3h,
                                       double maxFaceVelocity)
{
    QList<SizeSelectionModel> list;
    // a negative flow would list every model with a negative velocity
    if (airFlowM3h <= 0)
        return list;
    int taken = 0;
    for (SizeSelectionModel model : catalogue) {
        // B and H are the inner face; a side of 0 gives an infinite velocity, which is skipped
        const double velocity = CSizeSelection::FaceVelocity(airFlowM3h, model.innerHeight, model.innerWidth);
        if (!(velocity < CSizeSelection::kVelocityLimit))
            continue;
        ++taken;
        model.faceVelocity = velocity;
        list.append(model);
        if (list.size() > kRows)
            list.removeFirst();
        if (velocity < maxFaceVelocity - 0.2 && taken >= kStopAfter)
            break;
    }
    return list;
}

} // namespace StartModelList
