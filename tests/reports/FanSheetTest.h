#pragma once

#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "sections/fans/FanSelection.h"
#include "sections/fans/SampleFanTest.h"
#include "support/SourceTree.h"

#include <QDir>
#include <utility>

// The sample unit's fan chosen by the search of a motor technology's library, in offer
// "2026-125" of the unit "AHU north" for user "User", printed in English from the shipped
// report layouts.
class FanSheetTest : public SampleFanTest
{
protected:
    void Choose(int technology)
    {
        StartWithFan(4000, technology);
        if (HasFatalFailure())
            return;
        if (technology != CVentMandata::kComefriFan)
            fan->selection.maker = CVentMandata::kMakerZiehlAbegg;
        fan->staticautile = 300.0;
        // the installation's picture folder, where the second library's charts go
        ASSERT_TRUE(QDir().mkpath(theApp.m_strBmpPath));
        FanSelection(*fan, *host).SearchFans();
        ASSERT_TRUE(fan->IsComplete()) << fan->GetCalcError() << qPrintable(capture.texts().join(u'\n'));
        capture.clear();
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English")));
        offer.EditHeader().m_strOfferNumber = QStringLiteral("2026-125");
        offer.EditUnit().m_strReference = QStringLiteral("AHU north");
        m_savedUser = std::exchange(g_UserName, QStringLiteral("User"));
        m_savedReportPath = std::exchange(theApp.m_strReportPath, DataPath(QStringLiteral("/rpt/")));
        m_chosen = true;
    }
    void TearDown() override
    {
        if (m_chosen) {
            g_UserName = m_savedUser;
            theApp.m_strReportPath = m_savedReportPath;
        }
        SampleFanTest::TearDown();
        g_Language = CLanguage();
        g_PrintLanguage = CLanguage();
    }

private:
    bool m_chosen = false;
    QString m_savedUser;
    QString m_savedReportPath;
};
