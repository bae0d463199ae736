/*
 * Exercises loading a stored unit's sections into the main window, against real databases on each
 * engine. A test writes offer, unit, section and accessory rows, has the offer read them with
 * LoadOffer, then calls LoadUnitSections, which builds the section objects and their views. The
 * checks compare section types, view count, the savable and loading flags and captured messages
 * with the stored rows. LoadOffer has to come first, because LoadUnitSections takes no unit id and
 * works on the unit the offer has open. Fan views are replaced by a recording one whose log shows
 * the order of events during a load.
 */
#include "ui/CMainFrame.h"

#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "offer/CZEFDoc.h"
#include "app/DocumentView.h"
#include "controls/CWaitDialog.h"
#include "offer/COffer.h"
#include "offer/OfferTablesFixture.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/widgets/CBaseView.h"
#include "sections/base/widgets/SectionViewClasses.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLabel>

using platform::MessageAnswer;
using platform::MessageCapture;

namespace {

// A fan view that writes down when it shows its section's values and the hints it hears.
class FanView : public QWidget, public CBaseView, public DocumentView
{
public:
    explicit FanView(QStringList& log) : m_log(log) {}

    bool UpdateData(bool save) override
    {
        // Only the direction from section to controls is logged. The section is read without a
        // check, so it must be attached to the view before this runs.
        if (!save)
            m_log.append(QStringLiteral("shown, on top %1").arg(m_pSect->m_place.onTop));
        return true;
    }
    void OnUpdate(DocumentView*, int hint, const UpdateHint*) override { m_log.append(QStringLiteral("hint %1").arg(hint)); }

private:
    // Refers to the fixture's log, so the view must be gone before the fixture's members are
    // destroyed.
    QStringList& m_log;
};

// the row writers of the offer tables
struct Rows : OfferTablesTest
{
    using OfferTablesTest::AddAccessory;
    using OfferTablesTest::AddOffer;
    using OfferTablesTest::AddSection;
    using OfferTablesTest::AddUnit;
};

// The main window on the program's databases of one engine, the fan views recording.
class UnitLoadTest : public testing::TestWithParam<DbEngine>
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        // Written before InitInstance so the program starts in English; the tests compare English
        // message and label texts.
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
        ASSERT_TRUE(theApp.InitInstance());
        document.OnNewDocument();
        frame = std::make_unique<CMainFrame>(document);
        frame->show();
        // Registered before any unit is loaded, so the fan views made by the tests record into
        // this fixture's log.
        SectionViewClasses::Register(QStringLiteral("CVentilView"), [this](CZEFDoc*) { return new FanView(log); });
    }
    void TearDown() override
    {
        // The registered factory may capture this fixture, so it is replaced before the fixture
        // goes away.
        SectionViewClasses::Register(QStringLiteral("CVentilView"), {});
        // The window goes while the document, the log and the running application still exist.
        // Left to the destructors, the log would be destroyed before the frame, as it is declared
        // after it.
        frame.reset();
        theApp.ExitInstance();
    }

    COffer& Offer() const { return *document.GetOffer(); }
    static CDBCmdBase& Offers() { return appSessions().m_dbOfferte; }

    // Types come in the offer's order, so comparing the list checks the sequence of the sections
    // as well as their kinds.
    QList<int> SectionTypes() const
    {
        QList<int> types;
        for (int i = 0; i < Offer().GetSectionCount(); ++i)
            types.append(Offer().GetSection(i)->GetTypeCode());
        return types;
    }

    TestWorkingFolder folder{GetParam()};
    CZEFDoc document;
    std::unique_ptr<CMainFrame> frame;
    QStringList log;
};

} // namespace

TEST_P(UnitLoadTest, AStoredUnitLoadsWithAViewShowingEachSection)
{
    const qint32 offer = Rows::AddOffer(Offers());
    // a sample model: its filter sections read the model's filter row
    const qint32 unit = Rows::AddUnit(Offers(), offer, 1, {{QStringLiteral("IDMacchina"), 1}});
    // The last 1 places this fan on top, which the recording view later logs as "on top 1".
    Rows::AddSection(Offers(), unit, 21, 0, 0, 1);
    Rows::AddSection(Offers(), unit, 27, 1, 1);  // a row of another section's parts
    Rows::AddSection(Offers(), unit, 10, 2, 0, 0, 1);

    ASSERT_TRUE(Offer().LoadOffer(offer, unit));
    bool proceed = true;
    CWaitDialog wait(&proceed);
    MessageCapture messages;
    ASSERT_TRUE(frame->LoadUnitSections(&wait));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    // Three rows are stored but two sections load: the type 27 row belongs to another section and
    // makes neither a section nor a view of its own.
    EXPECT_EQ(SectionTypes(), (QList<int>{21, 10}));
    EXPECT_EQ(frame->GetSectionViews().size(), 2);
    EXPECT_TRUE(Offer().Unit().m_bStacked);
    EXPECT_EQ(Offer().Unit().m_nSplitMarkPos, 2) << "the row skipped does not count";
    EXPECT_FALSE(Offer().Session().m_bLoading);
    EXPECT_TRUE(Offer().CanSaveUnit());
    // the view shows the stored values before the unit is recomputed
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.first(), QStringLiteral("shown, on top 1"));
    // The hint comes after the values are shown, so the log begins with the display and ends with
    // the notification.
    EXPECT_EQ(log.last(), QStringLiteral("hint 1091"));
    EXPECT_EQ(frame->GetUnitCombo()->currentData().toInt(), unit) << "the unit list written";
    QStringList lines;
    for (const QLabel* label : wait.window()->findChildren<QLabel*>())
        lines.append(label->text());
    EXPECT_TRUE(lines.contains(QStringLiteral("Loading the sections of offer ") + Offer().Header().m_strOfferNumber))
        << lines.join(u'|').toStdString();

    // loaded again, the unit and its views are there once
    ASSERT_TRUE(frame->LoadUnitSections(nullptr));
    // A load that appended instead of replacing would give 21, 10, 21, 10 and four views.
    EXPECT_EQ(SectionTypes(), (QList<int>{21, 10}));
    EXPECT_EQ(frame->GetSectionViews().size(), 2);
}

// A heat recovery's dampers take their options from the model's catalogue, then their stored
// choices from the rows the section owns; telling the main window on the way leaves the opened
// unit unchanged.
TEST_P(UnitLoadTest, AHeatRecoveryLoadsItsDampersChoicesOverTheCatalogueDefaults)
{
    const qint32 offer = Rows::AddOffer(Offers());
    const qint32 unit = Rows::AddUnit(Offers(), offer, 1, {{QStringLiteral("IDMacchina"), 1}});
    const qint32 recovery = Rows::AddSection(Offers(), unit, 23, 0);
    // The three type 27 rows share position 0 with the recovery that owns them. Their order
    // decides the damper: first outdoor, then recirculation, then exhaust.
    const qint32 outdoor = Rows::AddSection(Offers(), unit, 27, 0, 1);
    const qint32 recirculation = Rows::AddSection(Offers(), unit, 27, 0, 1);
    Rows::AddSection(Offers(), unit, 27, 0, 1);
    Rows::AddSection(Offers(), unit, 10, 1);
    Rows::AddAccessory(Offers(), unit, recovery, 220, 9999);
    Rows::AddAccessory(Offers(), unit, outdoor, 221, 588);
    Rows::AddAccessory(Offers(), unit, recirculation, 121, 656);

    ASSERT_TRUE(Offer().LoadOffer(offer, unit));
    ASSERT_TRUE(frame->LoadUnitSections(nullptr));
    EXPECT_EQ(SectionTypes(), (QList<int>{23, 10}));
    const auto* section = dynamic_cast<const CRecuperatoreSect*>(Offer().GetSection(0));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->m_outdoorDamper.GetAccessoryValue(221), 588);
    // The outdoor row stores a choice for 221 alone, so 157 keeps its default: stored choices
    // replace single values, not the whole set.
    EXPECT_EQ(section->m_outdoorDamper.GetAccessoryValue(157), 406) << "the catalogue's default";
    EXPECT_EQ(section->m_recircDamper.GetAccessoryValue(121), 656);
    // The third row has no accessories. Getting 589 and not 588 also shows that the outdoor
    // damper's choice did not spread to this one.
    EXPECT_EQ(section->m_exhaustDamper.GetAccessoryValue(221), 589) << "stored none: the default";
    EXPECT_FALSE(Offer().HasUnsavedChanges());
}

// False here means there was nothing to load, not that loading failed: no message appears, the
// unit stays open and it can still be saved.
TEST_P(UnitLoadTest, AnEmptyUnitLoadsNothingAndStaysSavable)
{
    const qint32 offer = Rows::AddOffer(Offers());
    const qint32 unit = Rows::AddUnit(Offers(), offer, 1);
    ASSERT_TRUE(Offer().LoadOffer(offer, unit));
    MessageCapture messages;
    EXPECT_FALSE(frame->LoadUnitSections(nullptr));
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(Offer().Units().m_nIdUnitRow, unit);
    EXPECT_TRUE(Offer().CanSaveUnit());
}

TEST_P(UnitLoadTest, AViewThatCannotBeMadeLeavesNoUnit)
{
    const qint32 offer = Rows::AddOffer(Offers());
    const qint32 unit = Rows::AddUnit(Offers(), offer, 1);
    Rows::AddSection(Offers(), unit, 10, 0);
    Rows::AddSection(Offers(), unit, 21, 1);
    // Takes the place of the recording factory. The fan is the second section, so the failure
    // comes after the type 10 section has been reached, and the checks below require that one to
    // be gone too.
    SectionViewClasses::Register(QStringLiteral("CVentilView"), [](CZEFDoc*) -> QWidget* { return nullptr; });

    ASSERT_TRUE(Offer().LoadOffer(offer, unit));
    MessageCapture messages;
    EXPECT_FALSE(frame->LoadUnitSections(nullptr));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Unable to create window")});
    EXPECT_EQ(Offer().GetSectionCount(), 0);
    EXPECT_TRUE(frame->GetSectionViews().isEmpty());
    // The stored rows still hold two sections while the offer holds none, so saving must stay
    // blocked.
    EXPECT_FALSE(Offer().CanSaveUnit());
    // The loading flag has to be cleared on the failing path as well as after a good load.
    EXPECT_FALSE(Offer().Session().m_bLoading);
}

TEST_P(UnitLoadTest, ChoosingAnotherUnitLoadsItAfterAYes)
{
    const qint32 offer = Rows::AddOffer(Offers());
    const QVariantMap model{{QStringLiteral("IDMacchina"), 1}};
    const qint32 first = Rows::AddUnit(Offers(), offer, 1, model);
    Rows::AddSection(Offers(), first, 10, 0);
    const qint32 second = Rows::AddUnit(Offers(), offer, 2, model);
    Rows::AddSection(Offers(), second, 21, 0);
    Rows::AddSection(Offers(), second, 10, 1);
    ASSERT_TRUE(Offer().LoadOffer(offer, first));
    ASSERT_TRUE(frame->LoadUnitSections(nullptr));
    QComboBox& units = *frame->GetUnitCombo();
    ASSERT_EQ(units.count(), 2);

    MessageCapture messages;
    messages.answerNext(MessageAnswer::No);
    units.setCurrentIndex(1);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits it
    // itself.
    emit units.activated(1);
    EXPECT_EQ(Offer().Units().m_nIdUnitRow, first);
    EXPECT_EQ(SectionTypes(), QList<int>{10});
    EXPECT_EQ(units.currentData().toInt(), first) << "the list names the unit still loaded";

    messages.answerNext(MessageAnswer::Yes);
    // The list went back to the first unit after the No, so the handler must follow the index
    // passed with the signal, not the current entry.
    emit units.activated(1);
    // One question for each activation, the refused one included.
    EXPECT_EQ(messages.texts().size(), 2);
    EXPECT_EQ(Offer().Units().m_nIdUnitRow, second);
    EXPECT_EQ(SectionTypes(), (QList<int>{21, 10}));
    EXPECT_EQ(frame->GetSectionViews().size(), 2);
    EXPECT_EQ(units.currentData().toInt(), second);
}

TEST_P(UnitLoadTest, ATemplateUnitLoadsFromTheTemplatesDatabase)
{
    COffer stored;
    stored.StartNewOffer(true);
    stored.EditUnit().m_strReference = QStringLiteral("roof unit");
    stored.CreateSection(21, -1)->SetAccessoryValue(1, 121);
    stored.CreateSection(24, -1);
    stored.RenumberSections(false);
    ASSERT_TRUE(stored.SaveUnitAsTemplate());

    // the offers database holds another unit, in fresh databases under the same keys
    const qint32 offer = Rows::AddOffer(Offers());
    // Reading the wrong database would still find a unit, but with the single type 10 section in
    // place of 21 and 24.
    Rows::AddSection(Offers(), Rows::AddUnit(Offers(), offer, 1), 10, 0);

    // Set before LoadOffer, which has to know the mode to read the templates.
    Offer().EditSession().m_bTemplateMode = true;
    ASSERT_TRUE(Offer().LoadOffer(stored.Header().m_nIdOffer, -1));
    MessageCapture messages;
    ASSERT_TRUE(frame->LoadUnitSections(nullptr));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(SectionTypes(), (QList<int>{21, 24}));
    EXPECT_EQ(Offer().GetSection(0)->GetAccessoryValue(1), 121);
    EXPECT_EQ(frame->GetSectionViews().size(), 2);
    EXPECT_TRUE(Offer().CanSaveUnit());
    EXPECT_EQ(frame->GetUnitCombo()->currentText(), QStringLiteral("TMP0 - roof unit"));
}

// Runs the six tests once for each engine, twelve runs in all; the parameter reaches the fixture
// through its working folder.
INSTANTIATE_TEST_SUITE_P(Engines, UnitLoadTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);
