#pragma once

#include "casing/ProductionBuild.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "platform/messages/MessageBox.h"
#include "production/CasingModel.h"
#include "ui/CMainFrame.h"

#include "support/CompletedSections.h"
#include "support/SampleTemplateUnit.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <memory>

// the references of the four sample unit templates
inline constexpr const char* kSampleUnitReferences[] = {
    "Supply unit: filter, cooling coil, fan (sample)",
    "Supply unit: mixing box, filters, cooling coil, heater, fan (sample)",
    "Supply and return unit with rotary heat recovery (sample)",
    "Supply and return unit with plate heat recovery (sample)",
};

// The main window on the sample databases with the sample unit templates and the shipped drawing
// template and block drawings; a sample unit opened in it with its sections completed in their
// forms and its casing divided.
class SampleUnitDrawingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_NO_FATAL_FAILURE(StartWithSampleTemplates(capture));
        ASSERT_TRUE(TestWorkingFolder::copyDataFolder(QStringLiteral("DWG")));
        document.OnNewDocument();
        frame = std::make_unique<CMainFrame>(document);
    }
    void TearDown() override
    {
        frame.reset();
        theApp.ExitInstance();
    }

    COffer& Offer() const { return *document.GetOffer(); }

    // the sample template of that reference, complete, with its casing divided
    void OpenAndBuild(const char* reference)
    {
        ASSERT_NO_FATAL_FAILURE(OpenSampleTemplate(Offer(), *frame, reference));
        ASSERT_EQ(CompleteSections(Offer()), QList<int>()) << qPrintable(capture.texts().join(u'\n'));
        ProductionBuild(Offer()).Build(true);
        ASSERT_FALSE(Offer().UnitCasing().m_arrModulePanels.isEmpty());
    }
    // the smallest sample unit, as unit `reference` of offer 125 of 2024 for "Client"
    void OpenClientUnit(const char* reference)
    {
        ASSERT_NO_FATAL_FAILURE(OpenAndBuild("Supply unit: filter, cooling coil, fan (sample)"));
        Offer().EditHeader().m_nYear = 2024;
        Offer().EditHeader().m_strProgrs = QStringLiteral("125");
        Offer().EditHeader().m_strCustomer = QStringLiteral("Client");
        Offer().EditUnit().m_strReference = QLatin1String(reference);
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder{DbEngine::SQLite};
    CZEFDoc document;
    std::unique_ptr<CMainFrame> frame;
};
