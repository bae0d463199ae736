#pragma once

#include "app/CZEFApp.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/RecordingFanHost.h"
#include "sections/fans/SampleFanUnit.h"
#include "support/OfferBackedUnit.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <memory>

// The program on the sample databases with the sample fan unit and a recording form; messages
// are captured and a changed section tells nobody.
class SampleFanTest : public testing::Test
{
protected:
    // for the fixture's SetUp
    void StartWithFan(int airFlowM3h, int technology)
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        capture.clear();
        previousHandler = SetSectionChangedHandler([] {});
        fan = AddSampleFanUnit(offer, airFlowM3h, technology);
        ASSERT_NE(fan, nullptr);
        host = std::make_unique<RecordingFanHost>(*fan);
    }
    void TearDown() override
    {
        if (previousHandler)
            SetSectionChangedHandler(previousHandler);
        theApp.ExitInstance();
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    OfferBackedUnit offer;
    CVentMandata* fan = nullptr;
    std::unique_ptr<RecordingFanHost> host;
    SectionChangedHandler previousHandler;
};
