#pragma once

#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "support/SampleCatalogue.h"

#include <gtest/gtest.h>

#include <memory>

// The sample catalogue, built once for a test suite (it takes a while), and its FILEDWG rows open
// as the program's list of block drawings while a test runs.
class BlockCatalogue
{
public:
    static void Build() { catalogue = std::make_unique<SampleCatalogue>(); }
    static void Drop() { catalogue.reset(); }
    // call with ASSERT_NO_FATAL_FAILURE
    static void OpenDrawingFiles()
    {
        ASSERT_TRUE(catalogue && catalogue->ready());
        ASSERT_TRUE(theApp.m_pRsDrawingFiles.Open(appSessions().m_dbMacchine,
                                                  QStringLiteral("SELECT * FROM FILEDWG ORDER BY 1")));
        theApp.m_pRsDrawingFiles.Bind(theApp.m_accDrawingFiles);
    }
    static void CloseDrawingFiles() { theApp.m_pRsDrawingFiles.Close(); }

private:
    static inline std::unique_ptr<SampleCatalogue> catalogue;
};
