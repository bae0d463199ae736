/*
 * Drives the humidifier forms through their widgets: each humidifier section is shown, its form
 * looked up under the same index, filled in and calculated before the loop moves on.
 */
#pragma once

#include "offer/COffer.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/humidifiers/widgets/CUmidifVaporeView.h"
#include "sections/humidifiers/widgets/CUmidificatoriView.h"
#include "ui/CMainFrame.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <gtest/gtest.h>

// Each humidifier of the frame's unit calculated as a user does it: its form shown, a winter
// inlet (20 °C, 30 %) typed, Calculate clicked. Call it with ASSERT_NO_FATAL_FAILURE.
inline void CalculateHumidifiersInTheirForms(CMainFrame& frame, COffer& offer)
{
    using Steam = CUmidifVaporeView;
    using Nozzles = CUmidificatoriView;
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        const int type = offer.GetSection(i)->GetTypeCode();
        if (!IsHumidifierTypeCode(type))
            continue;
        frame.OnShowSectionView(i);
        auto* form = qobject_cast<CBaseGrid*>(frame.GetSectionViews().value(i));
        // A failed assertion returns from this function only, leaving later sections uncalculated.
        ASSERT_NE(form, nullptr) << "the form of section " << i;
        // Any humidifier type other than the nozzle one is handled with the steam form's control
        // ids.
        const bool nozzles = type == SectionType::NozzleHumidifier;
        // The ids come from two different classes; the casts give the conditional a single type.
        qobject_cast<QLineEdit*>(form->Control(nozzles ? int(Nozzles::IDC_TEMP_IN) : int(Steam::IDC_TEMP_IN)))
            ->setText(QStringLiteral("20"));
        qobject_cast<QLineEdit*>(form->Control(nozzles ? int(Nozzles::IDC_HUMIDITY_IN) : int(Steam::IDC_HUMIDITY_IN)))
            ->setText(QStringLiteral("30"));
        // click() does nothing on a disabled button, and no check here would report it.
        qobject_cast<QAbstractButton*>(
            form->Control(nozzles ? int(Nozzles::IDC_HUMIDIFIER_CALCULATE) : int(Steam::IDC_STEAM_CALCULATE)))
            ->click();
    }
}
