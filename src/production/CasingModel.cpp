#include "production/CasingModel.h"

#include "production/FaceLabels.h"

#include <algorithm>

int CasingModel::SectionPanelCount(const CBaseSect& section) const
{
    int count = 0;
    for (const infoPannelliSezione& module : m_arrModulePanels) {
        if (!module.sections.contains(&section))
            continue;
        const qsizetype faces = std::min<qsizetype>(module.faces.size(), qsizetype(kFaceLabels.size()));
        for (qsizetype f = 0; f < faces; ++f)
            count += int(std::count_if(module.faces[f].panels.cbegin(), module.faces[f].panels.cend(),
                                       [](const svilPann& panel) { return !panel.bEmpty; }));
    }
    return count;
}
