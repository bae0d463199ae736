#pragma once

#include "support/SampleLanguages.h"

#include <gtest/gtest.h>

// A fixture whose tests share one program folder with the sample databases and the English texts
// as interface and print language, made once for the suite. A derived SetUp calls this one.
class SampleEnglishTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        languages = new SampleLanguages(QStringLiteral("English"), QStringLiteral("English"));
    }
    static void TearDownTestSuite()
    {
        delete languages;
        languages = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(languages->ready()) << qPrintable(languages->problem()); }

    static inline SampleLanguages* languages = nullptr;
};
