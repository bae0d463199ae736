/*
 * Tests a tab view whose pages are made by class name from a registry. The fixture registers two
 * logging pages, AddView or AddSectionPage creates them by name, and the pages write what they are
 * told into one shared event list. The tests also cover tab indexes, tool tips, tab images and the
 * binding of a page to its section. Because the event list is global, SetUp empties it, and a test
 * that compares exact events empties it again just before the action.
 */
#include "platform/messages/MessageBox.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/widgets/CBaseView.h"
#include "sections/base/widgets/CTabFormView.h"
#include "sections/base/widgets/SectionViewClasses.h"
#include "support/FakeUnit.h"
#include "support/ReviewImages.h"
#include "support/TestArtefacts.h"

#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Global because the pages are created inside the tab view, where a test has no chance to hand
// them a list of its own.
QStringList g_events;

// A page that logs what its tab view tells it.
class LoggingPage : public QWidget, public CBaseView
{
public:
    explicit LoggingPage(const QString& name) : m_name(name)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Page %1").arg(name)));
    }
    void OnInitialUpdate() override { g_events.append(QStringLiteral("initial ") + m_name); }
    void OnTabPageLeaving() override { g_events.append(QStringLiteral("leaving ") + m_name); }
    void OnTabPageActivated() override { g_events.append(QStringLiteral("activated ") + m_name); }

private:
    QString m_name;
};

class TabFormViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        g_events.clear();
        for (const char* name : {"A", "B"}) {
            const QString page = QString::fromLatin1(name);
            // The name is captured by value because the factory is called after this loop, and its
            // variable, are gone.
            SectionViewClasses::Register(QStringLiteral("LoggingPage") + page, [page](CZEFDoc*) { return new LoggingPage(page); });
        }
    }
    CTabFormView view;
};

} // namespace

TEST_F(TabFormViewTest, TabViewsByIndex)
{
    // An index of -1 asks for the current tab, and without tabs there is none.
    EXPECT_EQ(view.GetTabView(-1), nullptr);
    EXPECT_EQ(view.GetTabView(0), nullptr);
    // A class name that was never registered gives null and leaves no empty tab behind.
    EXPECT_EQ(view.AddView(QStringLiteral("X"), QStringLiteral("NoSuchView"), nullptr, QString(), true), nullptr);
    EXPECT_EQ(view.count(), 0);

    // The last argument decides whether the page gets its initial update at once: A is added with
    // true and B with false, and the event checks below tell them apart.
    QWidget* a = view.AddView(QStringLiteral("Coil"), QStringLiteral("LoggingPageA"), nullptr, QStringLiteral("tip A"), true);
    QWidget* b = view.AddView(QStringLiteral("Droplets"), QStringLiteral("LoggingPageB"), nullptr, QString(), false);
    ASSERT_NE(a, nullptr);
    // A tab widget makes its first tab current by itself, so A is current without a call to
    // ActivateTab.
    EXPECT_EQ(view.GetTabView(-1), a);
    EXPECT_EQ(view.GetTabView(1), b);
    EXPECT_EQ(view.GetTabView(2), nullptr) << "an index equal to the count";
    EXPECT_TRUE(g_events.contains(u"initial A"));
    EXPECT_FALSE(g_events.contains(u"initial B"));

    // An index past the end is ignored, and both tabs stay.
    view.RemoveTab(5);
    EXPECT_EQ(view.count(), 2);
    view.ActivateTab(1);
    EXPECT_EQ(view.GetTabView(-1), b);
}

TEST_F(TabFormViewTest, ToolTipsAreCutAndOthersLeftToTheTabBar)
{
    // The tip has to be longer than kMaxToolTipLength, or the cut would not show.
    const QString longTip(100, u'x');
    view.AddView(QStringLiteral("A"), QStringLiteral("LoggingPageA"), nullptr, longTip, false);
    // This tab bypasses AddView, so no tip is kept for it and the lookup must return false.
    view.addTab(new QWidget, QStringLiteral("added by hand"));
    QString text;
    ASSERT_TRUE(view.ToolTipForTab(0, text));
    EXPECT_EQ(text, longTip.left(CTabFormView::kMaxToolTipLength));
    EXPECT_FALSE(view.ToolTipForTab(1, text));
    EXPECT_FALSE(view.ToolTipForTab(-1, text));

    view.AddView(QStringLiteral("B"), QStringLiteral("LoggingPageB"), nullptr, QStringLiteral("tip B"), false);
    view.RemoveTab(0);
    ASSERT_TRUE(view.ToolTipForTab(0, text)) << "the tips move with their tabs";
    EXPECT_EQ(text, u"tip B");
}

// A click on the other tab tells the page left first, then the page shown.
TEST_F(TabFormViewTest, ATabChangeSendsLeavingThenActivated)
{
    view.AddView(QStringLiteral("Coil"), QStringLiteral("LoggingPageA"), nullptr, QStringLiteral("The coil"), false);
    view.AddView(QStringLiteral("Droplet eliminator"), QStringLiteral("LoggingPageB"), nullptr, QStringLiteral("The droplet eliminator"), false);
    view.SetTabImages(QString::fromLatin1(CTabFormView::kSectionTabImages), 16, QColor(0, 255, 0));
    view.resize(360, 160);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Adding the pages and showing the view may already have logged events, and the comparison
    // below is exact.
    g_events.clear();

    // tabRect() is given in the tab bar's coordinates, so the click must go to the bar and not to
    // the view.
    QTest::mouseClick(view.tabBar(), Qt::LeftButton, {}, view.tabBar()->tabRect(1).center());
    EXPECT_EQ(g_events, (QStringList{QStringLiteral("leaving A"), QStringLiteral("activated B")}));
    SaveImageForReview(view.grab().toImage(), QStringLiteral("tab-form-view"));
    view.grab().save(TestArtefactPath(QStringLiteral("tab-form-view.png")));

    g_events.clear();
    view.tabBar()->setFocus();
    // Left moves from tab 1 back to tab 0, so a change by keyboard must send the same pair of
    // events as a click.
    QTest::keyClick(view.tabBar(), Qt::Key_Left);
    EXPECT_EQ(g_events, (QStringList{QStringLiteral("leaving B"), QStringLiteral("activated A")}));
}

TEST_F(TabFormViewTest, TabImagesLeaveTheirGreenOut)
{
    view.AddView(QStringLiteral("Coil"), QStringLiteral("LoggingPageA"), nullptr, QString(), false);
    view.AddView(QStringLiteral("Droplets"), QStringLiteral("LoggingPageB"), nullptr, QString(), false);
    // An image strip that cannot be loaded leaves the tabs without icons.
    view.SetTabImages(QStringLiteral(":/images/no-such-strip.svg"), 16, QColor(0, 255, 0));
    EXPECT_TRUE(view.tabIcon(0).isNull());

    // 16 is the width of one image in the strip, and the colour is the one to turn transparent.
    view.SetTabImages(QString::fromLatin1(CTabFormView::kSectionTabImages), 16, QColor(0, 255, 0));
    for (int tab : {0, 1}) {
        const QImage image = view.tabIcon(tab).pixmap(16, 16).toImage();
        // An icon may return a smaller pixmap than asked for, so the size is checked before single
        // pixels are read.
        ASSERT_EQ(image.size(), QSize(16, 16)) << tab;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the green corner, tab " << tab;
    }
    const QImage coil = view.tabIcon(0).pixmap(16, 16).toImage();
    // An opaque pixel here shows that only the green was removed and not the picture as well.
    EXPECT_EQ(qAlpha(coil.pixel(8, 3)), 255) << "inside the coil's frame";
}

// A section's page is bound to the section and its kind, its initial update left to its view; a
// class that makes no page says why and adds no tab. The section views' images are the strip's.
TEST_F(TabFormViewTest, ASectionPageIsBoundToItsSection)
{
    FakeSection section(SectionType::CoolingWaterCoil);
    CBaseView* page = view.AddSectionPage(10220, "LoggingPageA", nullptr, section);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_pSect, &section);
    EXPECT_EQ(page->m_nTypeCode, SectionType::CoolingWaterCoil);
    // CBaseView is not a QWidget itself, so the cast goes across to the page's other base before
    // the pointers are compared.
    EXPECT_EQ(dynamic_cast<QWidget*>(page), view.GetTabView(0));
    EXPECT_FALSE(g_events.contains(u"initial A")) << "no initial update yet";

    // Has to exist before the failing calls, so that their messages are collected in it.
    platform::MessageCapture capture;
    EXPECT_EQ(view.AddSectionPage(10220, "NoSuchView", nullptr, section, QStringLiteral("no check page")), nullptr);
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("no check page")});
    // Without a text of its own the call falls back to a general message.
    EXPECT_EQ(view.AddSectionPage(10220, "NoSuchView", nullptr, section), nullptr);
    EXPECT_EQ(capture.texts().last(), u"Unable to create tabview");
    // Both failed calls added nothing, so only the first page has a tab.
    EXPECT_EQ(view.count(), 1);

    view.SetSectionTabImages();
    const QImage image = view.tabIcon(0).pixmap(16, 16).toImage();
    ASSERT_EQ(image.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the green corner left out";
    EXPECT_EQ(qAlpha(image.pixel(8, 3)), 255) << "inside the coil's frame";
}
