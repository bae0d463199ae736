#pragma once

#include "app/CVentHint.h"
#include "app/DocumentHint.h"
#include "app/DocumentView.h"

#include <QList>

#include <utility>

// A view of the document that records the fan re-selection hints: before the split, section flag.
class FanHintRecorder : public DocumentView
{
public:
    void OnUpdate(DocumentView*, int hint, const UpdateHint* object) override
    {
        if (const auto* vent = dynamic_cast<const CVentHint*>(object); vent && hint == HintFanReselection)
            hints.append({vent->m_bBeforeSplit, vent->m_bSectionFlag});
    }
    QList<std::pair<bool, bool>> hints;
};
