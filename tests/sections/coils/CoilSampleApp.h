#pragma once

#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "offer/OfferNumberPrompt.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/Currency.h"
#include "sections/coils/CoilTestUnit.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

// Gives the offer number a first save asks for.
class AcceptingPrompt : public OfferNumberPrompt
{
public:
    bool AskOfferNumber(QString& number) override
    {
        number = QStringLiteral("81");
        return true;
    }
};

// The program started on the sample databases of an engine, so that the coils are priced.
class CoilSampleAppTest : public testing::TestWithParam<DbEngine>
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
    }
    void TearDown() override { theApp.ExitInstance(); }

    // A unit of SAMPLE 03 sized as SizeUnit says.
    static void SizeSampleUnit(COffer& offer)
    {
        SizeUnit(offer);
        offer.EditUnit().m_nIdModel = 3;
    }

    static Currency PriceOf(CBaseSect& section)
    {
        Currency total;
        section.ComputePrice(total);
        return total;
    }

    TestWorkingFolder folder{GetParam()};
    platform::MessageCapture capture;
    AcceptingPrompt prompt;
};
