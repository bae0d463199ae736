/*
 * Starts the program once per language on SQLite sample databases and checks the name given to the
 * offer that holds the sample templates. SetUp makes the templates in the language under test, and
 * TearDown ends the program again. The test compares the expected name both with what OfferName
 * returns and with the customer stored in the template database, so the two cannot drift apart.
 */
#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "offer/SampleTemplates.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"
#include "platform/messages/MessageBox.h"

#include "support/SampleTemplateUnit.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

// The template offer that holds the sample templates is named in the language the program runs
// in when it makes them, as the templates' own names are.

namespace {

struct OfferNameCase
{
    const char* language;
    const char* name;
};

class SampleTemplateOffer : public testing::TestWithParam<OfferNameCase>
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_NO_FATAL_FAILURE(StartWithSampleTemplates(capture, QString::fromLatin1(GetParam().language)));
    }
    void TearDown() override { theApp.ExitInstance(); }

    platform::MessageCapture capture;
    TestWorkingFolder folder{DbEngine::SQLite};
};

// The language also becomes the last part of the test's name, where gtest accepts letters, digits
// and underscores but no blanks.
INSTANTIATE_TEST_SUITE_P(
    Languages, SampleTemplateOffer,
    testing::Values(OfferNameCase{"English", "Sample templates"}, OfferNameCase{"Italiano", "Modelli di esempio"},
                    OfferNameCase{"Finnish", "Esimerkkimallit"}),
    [](const testing::TestParamInfo<OfferNameCase>& info) { return std::string(info.param.language); });

} // namespace

TEST_P(SampleTemplateOffer, IsNamedInTheProgramsLanguage)
{
    EXPECT_EQ(SampleTemplates::OfferName(), QString::fromUtf8(GetParam().name));
    CDBCmdBase& templates = appSessions().m_dbTemplate;
    CRowset offers;
    ASSERT_TRUE(templates.query(QStringLiteral("SELECT CLIENTE FROM OFFERTE"), {}, offers));
    ASSERT_TRUE(offers.hasRow());
    // Columns count from 1, so value(1) is CLIENTE, the one column selected.
    EXPECT_EQ(offers.value(1).toString(), QString::fromUtf8(GetParam().name));
    EXPECT_FALSE(offers.moveNext()) << "one template offer";
}
