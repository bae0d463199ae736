#include "controls/CTrackLookButton.h"

#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;

// The button laid out in a shown window below a line edit that has the focus at the start.
class CTrackLookButtonTest : public testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&m_window);
        layout->addWidget(m_other);
        layout->addWidget(m_button, 0, Qt::AlignLeft);
        layout->addStretch();
        m_window.resize(300, 200);
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_other->setFocus();
        // the mouse starts away from the button, wherever an earlier test left it
        leave();
    }
    // a press released outside leaves the application's mouse tracking on the button until the
    // mouse comes back: the next test's window would start under a mouse it has never seen
    void TearDown() override
    {
        hover();
        leave();
    }

    // A picture of one colour, written to the test's folder.
    QString picture(const QString& name, QRgb colour, QSize size = QSize(16, 16))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_folder.filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // The button as laid out again and drawn now.
    QImage look()
    {
        m_window.layout()->activate();
        return m_button->grab().toImage();
    }

    // The smallest rectangle holding every pixel of the colour; empty when there is none.
    static QRect area(const QImage& image, QRgb colour)
    {
        QRect found;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == colour)
                    found |= QRect(x, y, 1, 1);
            }
        }
        return found;
    }

    void hover() { QTest::mouseMove(m_button, m_button->rect().center()); }
    void leave() { QTest::mouseMove(m_other, m_other->rect().center()); }

    QTemporaryDir m_folder;
    QWidget m_window;
    QLineEdit* m_other = new QLineEdit;
    CTrackLookButton* m_button = new CTrackLookButton;
};

TEST_F(CTrackLookButtonTest, EnterAndLeaveAreToldOnceEach)
{
    QSignalSpy entered(m_button, &CTrackLookButton::buttonEnter);
    QSignalSpy left(m_button, &CTrackLookButton::buttonLeave);

    hover();
    QTest::mouseMove(m_button, QPoint(3, 3));
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.first().first().value<CTrackLookButton*>(), m_button);
    EXPECT_EQ(left.count(), 0);

    leave();
    EXPECT_EQ(entered.count(), 1);
    ASSERT_EQ(left.count(), 1);
    EXPECT_EQ(left.first().first().value<CTrackLookButton*>(), m_button);
}

// Flat at rest (nothing but the window's own colour around the picture), a panel under the mouse,
// another one while pressed.
TEST_F(CTrackLookButtonTest, FlatAtRestRaisedUnderTheMouseSunkenWhilePressed)
{
    ASSERT_TRUE(m_button->LoadBitmaps(picture(QStringLiteral("red"), kRed)));
    m_button->setText(QStringLiteral("Add row"));
    const QImage rest = look();
    const QRgb background = m_window.palette().color(QPalette::Window).rgb();
    EXPECT_EQ(rest.pixel(0, 0), background);
    EXPECT_EQ(rest.pixel(rest.width() - 1, rest.height() - 1), background);

    hover();
    const QImage raised = look();
    EXPECT_NE(raised, rest);
    EXPECT_NE(raised.pixel(0, rest.height() / 2), background);

    QTest::mousePress(m_button, Qt::LeftButton, {}, m_button->rect().center());
    EXPECT_NE(look(), raised);
    QTest::mouseRelease(m_button, Qt::LeftButton, {}, m_button->rect().center());
}

TEST_F(CTrackLookButtonTest, AClickGivesTheFocusAndIsReportedOnRelease)
{
    QSignalSpy clicked(m_button, &QAbstractButton::clicked);
    hover();
    QTest::mousePress(m_button, Qt::LeftButton, {}, m_button->rect().center());
    EXPECT_TRUE(m_button->hasFocus());
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseRelease(m_button, Qt::LeftButton, {}, m_button->rect().center());
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(CTrackLookButtonTest, APressThatLeavesTheButtonDoesNotClick)
{
    QSignalSpy clicked(m_button, &QAbstractButton::clicked);
    hover();
    QTest::mousePress(m_button, Qt::LeftButton, {}, m_button->rect().center());
    QTest::mouseMove(m_button, QPoint(-20, 5));
    QTest::mouseRelease(m_button, Qt::LeftButton, {}, QPoint(-20, 5));
    EXPECT_EQ(clicked.count(), 0);
}

// Tab brings the focus with a focus frame; Space presses the button.
TEST_F(CTrackLookButtonTest, TheKeyboardFocusShowsAFrameAndSpacePresses)
{
    ASSERT_TRUE(m_button->LoadBitmaps(picture(QStringLiteral("red"), kRed)));
    m_button->setText(QStringLiteral("Add row"));
    // the hovered look without the focus, to compare the frame with
    hover();
    const QImage hovered = look();
    leave();

    QTest::keyClick(m_other, Qt::Key_Tab);
    ASSERT_TRUE(m_button->hasFocus());
    const QImage focused = look();
    const auto frameChanged = [&](const QImage& image) {
        // a ring three pixels wide inside the border, away from picture and caption
        int changed = 0;
        for (int x = 0; x < image.width(); ++x) {
            for (int y : {2, 3, image.height() - 3, image.height() - 4})
                changed += image.pixel(x, y) != hovered.pixel(x, y);
        }
        return changed;
    };
    EXPECT_GT(frameChanged(focused), focused.width() / 2);

    QSignalSpy clicked(m_button, &QAbstractButton::clicked);
    QTest::keyClick(m_button, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 1);
}

// The hot picture shows under the mouse, while pressed and with the focus; the normal one again
// when the mouse and the focus have gone.
TEST_F(CTrackLookButtonTest, TheHotPictureShowsUnderTheMouseAndWithTheFocus)
{
    ASSERT_TRUE(m_button->LoadBitmaps(picture(QStringLiteral("red"), kRed), picture(QStringLiteral("green"), kGreen)));
    EXPECT_FALSE(area(look(), kRed).isEmpty());
    EXPECT_TRUE(area(look(), kGreen).isEmpty());

    hover();
    EXPECT_FALSE(area(look(), kGreen).isEmpty());
    QTest::mousePress(m_button, Qt::LeftButton, {}, m_button->rect().center());
    EXPECT_FALSE(area(look(), kGreen).isEmpty());
    QTest::mouseRelease(m_button, Qt::LeftButton, {}, m_button->rect().center());

    leave();
    ASSERT_TRUE(m_button->hasFocus());
    EXPECT_FALSE(area(look(), kGreen).isEmpty());

    m_other->setFocus();
    EXPECT_FALSE(area(look(), kRed).isEmpty());
    EXPECT_TRUE(area(look(), kGreen).isEmpty());
}

// Picture and caption fit in the size hint and the layout gives the button at least that; the
// picture sits where the text alignment puts it.
TEST_F(CTrackLookButtonTest, TheSizeHintHoldsPictureAndCaptionAsAligned)
{
    ASSERT_TRUE(m_button->LoadBitmaps(picture(QStringLiteral("red"), kRed, QSize(16, 20))));
    const QString text = QStringLiteral("Aggiungi riga");
    m_button->setText(text);
    const QSize caption = m_button->fontMetrics().size(Qt::TextSingleLine, text);

    struct Case
    {
        int align;
        bool side;  // picture and caption side by side
        const char* where;
    };
    for (const Case& c : {Case{CTrackLookButton::CaptionThenPicture, true, "right"},
                          Case{CTrackLookButton::PictureThenCaption, true, "left"},
                          Case{CTrackLookButton::CaptionBelow, false, "top"},
                          Case{CTrackLookButton::CaptionAbove, false, "bottom"}}) {
        SCOPED_TRACE(c.where);
        m_button->SetTextAlign(c.align);
        const QSize hint = m_button->sizeHint();
        if (c.side) {
            EXPECT_GE(hint.width(), 16 + caption.width());
            EXPECT_GE(hint.height(), std::max(20, caption.height()));
        } else {
            EXPECT_GE(hint.width(), std::max(16, caption.width()));
            EXPECT_GE(hint.height(), 20 + caption.height());
        }
        const QImage image = look();
        EXPECT_EQ(image.size(), hint);
        const QRect red = area(image, kRed);
        ASSERT_EQ(red.size(), QSize(16, 20));
        const QString where = QString::fromLatin1(c.where);
        if (where == QLatin1String("right"))
            EXPECT_GT(red.left(), image.width() / 2);
        else if (where == QLatin1String("left"))
            EXPECT_LT(red.right(), image.width() / 2);
        else if (where == QLatin1String("top"))
            EXPECT_LT(red.bottom(), image.height() / 2 + 4);
        else
            EXPECT_GT(red.top(), image.height() / 2 - 4);
    }

    // a picture without a caption takes only the picture's room; a longer caption more room
    m_button->SetTextAlign(CTrackLookButton::PictureThenCaption);
    const int withCaption = m_button->sizeHint().width();
    m_button->setText(QString());
    EXPECT_LT(m_button->sizeHint().width(), withCaption - caption.width() + 4);
    m_button->setText(text + text);
    EXPECT_GE(m_button->sizeHint().width(), withCaption + caption.width());
}

// Without margin the button hugs its picture; a picture larger than the button is cut evenly on
// both sides, a smaller one centred.
TEST_F(CTrackLookButtonTest, WithoutMarginAPictureIsCutEvenlyOrCentred)
{
    // 30 × 10: red, green and blue thirds
    QImage image(30, 10, QImage::Format_RGB32);
    image.fill(kGreen);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            image.setPixel(x, y, kRed);
            image.setPixel(29 - x, y, kBlue);
        }
    }
    const QString path = m_folder.filePath(QStringLiteral("bold.png"));
    ASSERT_TRUE(image.save(path));
    ASSERT_TRUE(m_button->LoadBitmaps(path, path, path));
    m_button->SetNoMargin(true);
    EXPECT_EQ(m_button->sizeHint(), QSize(32, 12));

    m_button->setFixedSize(14, 14);
    // columns 9 to 20 of the picture show from x = 1; its 10 rows are centred from row 2
    const QImage shown = look();
    EXPECT_EQ(shown.pixel(1, 5), kRed);
    EXPECT_EQ(shown.pixel(2, 5), kGreen);
    EXPECT_EQ(shown.pixel(11, 5), kGreen);
    EXPECT_EQ(shown.pixel(12, 5), kBlue);
    EXPECT_NE(shown.pixel(5, 1), kGreen);
    EXPECT_EQ(shown.pixel(5, 2), kGreen);
    EXPECT_EQ(shown.pixel(5, 11), kGreen);
    EXPECT_NE(shown.pixel(5, 12), kGreen);

    // the same picture for every state: disabled it does not change
    m_button->setEnabled(false);
    EXPECT_EQ(look().pixel(5, 5), kGreen);
}

TEST_F(CTrackLookButtonTest, DisabledTheButtonShowsItsDisabledPictureOrGreysTheNormalOne)
{
    ASSERT_TRUE(m_button->LoadBitmaps(picture(QStringLiteral("red"), kRed)));
    m_button->setEnabled(false);
    const QImage greyed = look();
    EXPECT_TRUE(area(greyed, kRed).isEmpty());
    const QRgb centre = greyed.pixel(greyed.rect().center());
    EXPECT_EQ(qRed(centre), qGreen(centre));  // grey
    EXPECT_NE(centre, m_window.palette().color(QPalette::Window).rgb());  // a picture is still there

    ASSERT_TRUE(m_button->LoadBitmaps(picture(QStringLiteral("red"), kRed), QString(),
                                      picture(QStringLiteral("blue"), kBlue)));
    EXPECT_EQ(area(look(), kBlue).size(), QSize(16, 16));
}

TEST_F(CTrackLookButtonTest, AFailedPictureLoadReportsFalseAndKeepsThePicturesBeforeIt)
{
    EXPECT_FALSE(m_button->LoadBitmaps(QStringLiteral("/nonexistent/bold.png")));
    EXPECT_TRUE(m_button->icon().isNull());

    EXPECT_FALSE(m_button->LoadBitmaps(picture(QStringLiteral("red"), kRed), QStringLiteral("/nonexistent/hot.png")));
    EXPECT_EQ(area(look(), kRed).size(), QSize(16, 16));
}

} // namespace
