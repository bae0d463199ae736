#pragma once

#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "casing/ProductionBuild.h"
#include "offer/CZEFDoc.h"
#include "offer/COffer.h"
#include "offer/SampleTemplates.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "sections/base/CBaseSect.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"
#include "ui/CMainFrame.h"

#include <gtest/gtest.h>

#include <memory>

// The program started in that language (English unless told) on the sample databases, with the
// sample unit templates added. Call it with ASSERT_NO_FATAL_FAILURE.
inline void StartWithSampleTemplates(const platform::MessageCapture& capture,
                                     const QString& language = QStringLiteral("English"))
{
    platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), language);
    ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
    ASSERT_TRUE(SampleTemplates::Add()) << qPrintable(capture.texts().join(u'\n'));
}

// The sample template of that reference opened in the window as the user opens a template.
// Call it with ASSERT_NO_FATAL_FAILURE.
inline void OpenSampleTemplate(COffer& offer, CMainFrame& frame, const QString& reference)
{
    CRowset unit;
    ASSERT_TRUE(appSessions().m_dbTemplate.query(
        QStringLiteral("SELECT IDOffer, IDOFFERRIGHE FROM OFFERTE_RIGHE WHERE Riferimento = ?"),
        {reference}, unit));
    ASSERT_TRUE(unit.hasRow()) << qPrintable(reference);
    offer.EditSession().m_bTemplateMode = true;
    ASSERT_TRUE(offer.LoadOffer(unit.toLong(1), unit.toLong(2)));
    frame.OnReopenOffer();
    ASSERT_GT(offer.GetSectionCount(), 0);
}

// The program closed and started anew, as a user closes it and starts it again: the test's window
// closes with the program, and a new window is made on a new document. Call it with
// ASSERT_NO_FATAL_FAILURE.
inline void RestartProgram(std::unique_ptr<CMainFrame>& frame, CZEFDoc& reopened,
                           std::unique_ptr<CMainFrame>& reopenedFrame, const platform::MessageCapture& capture)
{
    frame.reset();
    theApp.ExitInstance();
    ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
    reopened.OnNewDocument();
    reopenedFrame = std::make_unique<CMainFrame>(reopened);
}

// The unit in production, as the production data editor starts it: the sections keep their
// computed lengths and heights as production values, and the production data are built again
// with the sections' drawing parts.
inline void BuildInProduction(COffer& offer)
{
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        CBaseSect* section = offer.GetSection(i);
        section->m_casing.fixedLengthMm = section->GetLength();
        section->m_casing.fixedHeightMm = section->GetHeight();
    }
    offer.EditSession().m_bProductionMode = true;
    ProductionBuild(offer).Build(true);
}

// The program started on the sample databases of the test's engine with the sample templates,
// a document and its main window; the window and the program end with the test.
class SampleTemplatesWindowTest : public testing::TestWithParam<DbEngine>
{
protected:
    SampleTemplatesWindowTest() : folder(GetParam()) {}
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_NO_FATAL_FAILURE(StartWithSampleTemplates(capture));
        document.OnNewDocument();
        frame = std::make_unique<CMainFrame>(document);
    }
    void TearDown() override
    {
        frame.reset();
        theApp.ExitInstance();
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    CZEFDoc document;
    std::unique_ptr<CMainFrame> frame;
};
