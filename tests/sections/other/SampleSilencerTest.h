#pragma once

#include "platform/db/CCachedRecordset.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/other/CSilenziatore.h"
#include "support/Sample05UnitTest.h"

// The silencer in the unit of SAMPLE 05.
class SampleSilencerTest : public Sample05UnitTest
{
protected:

    // The silencer with the sample catalogue's length choices (900 mm by default), loaded for the
    // unit's model; followed by an inspection section unless it is to close the unit.
    CSilenziatore& AddSilencer(bool last = false)
    {
        auto* silencer = dynamic_cast<CSilenziatore*>(offer.CreateSection(20, -1));
        EXPECT_NE(silencer, nullptr);
        CBaseSect* next = last ? nullptr : offer.CreateSection(26, -1);
        offer.RenumberSections(false);
        if (next) {
            // a neighbour with a length keeps the module open after the silencer
            next->m_state.loaded = true;
            next->GetLength();
        }
        silencer->LoadAccessoryCatalogue(theApp.m_pRsAccessories);
        silencer->LoadMachineData(offer.Unit().m_nIdModel);
        return *silencer;
    }

    static void Choose(CSilenziatore& silencer, int value)
    {
        silencer.ApplyAccessoryValue(CSilenziatore::kLengthKind, value, true);
    }

    static QString Code(CSilenziatore& silencer, int code)
    {
        QString text;
        silencer.GetTechnicalDescription(0, QStringLiteral("/v%1").arg(code), text);
        return text;
    }
};
