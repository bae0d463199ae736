/*
 * Puts the main window on sample databases with its two save prompts replaced by objects that
 * answer from fields instead of asking a user. A test sets the sheet's fields, drives the frame,
 * then reads which modes and choices the sheet was given and which hints reached the view. SetUp
 * starts the application before it fills the document and builds the frame on it; TearDown goes
 * the other way.
 */
#pragma once

#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "offer/CZEFDoc.h"
#include "app/DocumentView.h"
#include "offer/OfferInfoChoices.h"
#include "offer/OfferInfoPrompt.h"
#include "offer/OfferNumberPrompt.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/settings/Profile.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"
#include "ui/CMainFrame.h"

#include <gtest/gtest.h>

#include <QList>
#include <memory>
#include <optional>

// The main window on the sample databases of an engine, whose save sheet and offer number are
// answered by the test.
// Answers the sheet as a user would: the customer typed, the choice made, OK; or Cancel.
class ScriptedSheet : public OfferInfoPrompt
{
public:
    bool AskOfferInfo(OfferInfoChoices& choices) override
    {
        // Recorded before the accept check, so a cancelled sheet leaves its entry in both lists
        // too.
        modes.append(choices.mode());
        offered.append(choices.saveChoice);
        if (!accept)
            return false;
        choices.customer = customer;
        // Without a scripted choice the one already preset in choices stands.
        if (choice)
            choices.saveChoice = *choice;
        choices.Apply();
        return true;
    }

    bool accept = true;
    QString customer = QStringLiteral("Rossi Impianti");
    std::optional<OfferInfoChoices::SaveChoice> choice;
    QList<OfferInfoChoices::Mode> modes;
    QList<OfferInfoChoices::SaveChoice> offered;
};

class FixedNumber : public OfferNumberPrompt
{
public:
    bool AskOfferNumber(QString& number) override
    {
        number = QStringLiteral("42");
        return true;
    }
};

class RecordingView : public DocumentView
{
public:
    void OnUpdate(DocumentView*, int hint, const UpdateHint*) override { hints.append(hint); }
    QList<int> hints;
};

class SavingFrameTest : public testing::TestWithParam<DbEngine>
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
        ASSERT_TRUE(theApp.InitInstance());
        document.OnNewDocument();
        document.AddView(&view);
        frame = std::make_unique<CMainFrame>(document);
        frame->SetSavePrompts(&sheet, &number);
    }
    void TearDown() override
    {
        // The frame goes while the application still runs and before the document and prompts it
        // was given, which live until the fixture is destroyed.
        frame.reset();
        theApp.ExitInstance();
    }

    int Count(CDBCmdBase& session, const char* sql)
    {
        CRowset rows;
        // EXPECT, because ASSERT cannot be used in a function returning int; after a failed query
        // the read below still runs.
        EXPECT_TRUE(session.query(QString::fromLatin1(sql), {}, rows));
        return rows.toLong(1);
    }

    TestWorkingFolder folder{GetParam()};
    CZEFDoc document;
    RecordingView view;
    ScriptedSheet sheet;
    FixedNumber number;
    std::unique_ptr<CMainFrame> frame;
};

// the engine's name in the test's name
inline std::string EngineName(const testing::TestParamInfo<DbEngine>& info)
{
    return info.param == DbEngine::PostgreSQL ? std::string("PostgreSQL") : std::string("SQLite");
}
