#include "controls/CTrackLookButton.h"

#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;

class CTrackLookButtonTest : public testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&m_window);
        layout->addWidget(m_other);
        layout->addWidget(m_button);
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_other->setFocus();
    }

    void moveTo(const QPoint& position, Qt::MouseButtons buttons = Qt::NoButton)
    {
        QMouseEvent move(QEvent::MouseMove, position, m_button->mapToGlobal(position), Qt::NoButton,
                         buttons, Qt::NoModifier);
        QApplication::sendEvent(m_button, &move);
    }

    void enter()
    {
        const QPoint inside(2, 2);
        QEnterEvent event(inside, inside, m_button->mapToGlobal(inside));
        QApplication::sendEvent(m_button, &event);
    }

    QRgb pixel(int x, int y) const { return m_button->grab().toImage().pixel(x, y); }

    QRgb color(QPalette::ColorRole role) const { return m_button->palette().color(role).rgb(); }

    // A red picture of the given size loaded as the button's only one.
    void loadRedPicture(int width, int height)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(kRed);
        const QString path = m_folder.filePath(QStringLiteral("red.png"));
        ASSERT_TRUE(picture.save(path));
        ASSERT_TRUE(m_button->LoadBitmaps(path));
    }

    QTemporaryDir m_folder;
    QWidget m_window;
    QLineEdit* m_other = new QLineEdit;
    CTrackLookButton* m_button = new CTrackLookButton;
};

TEST_F(CTrackLookButtonTest, EnterAndLeaveAreToldOnceEach)
{
    QSignalSpy entered(m_button, &CTrackLookButton::buttonEnter);
    QSignalSpy left(m_button, &CTrackLookButton::buttonLeave);

    enter();
    moveTo(QPoint(3, 3));
    moveTo(QPoint(4, 4));
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.first().first().value<CTrackLookButton*>(), m_button);
    EXPECT_EQ(left.count(), 0);

    moveTo(QPoint(-5, -5));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_button, &leave);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 1);
}

TEST_F(CTrackLookButtonTest, FlatAtRestRaisedUnderTheMouseSunkenWhilePressed)
{
    const int right = m_button->width() - 1;
    const int bottom = m_button->height() - 1;
    EXPECT_EQ(pixel(0, 0), color(QPalette::Button));

    enter();
    EXPECT_EQ(pixel(0, 0), color(QPalette::Light));
    EXPECT_EQ(pixel(right, bottom), color(QPalette::Dark));

    QTest::mousePress(m_button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(pixel(0, 0), color(QPalette::Dark));
    EXPECT_EQ(pixel(right, bottom), color(QPalette::Light));

    QTest::mouseRelease(m_button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(pixel(0, 0), color(QPalette::Light));
}

TEST_F(CTrackLookButtonTest, AClickGivesTheFocusAndIsReportedOnRelease)
{
    QSignalSpy clicked(m_button, &QPushButton::clicked);
    enter();
    QTest::mousePress(m_button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(m_button->hasFocus());
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseRelease(m_button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(CTrackLookButtonTest, APressThatLeavesTheButtonDoesNotClick)
{
    QSignalSpy clicked(m_button, &QPushButton::clicked);
    QSignalSpy left(m_button, &CTrackLookButton::buttonLeave);
    enter();
    QTest::mousePress(m_button, Qt::LeftButton, {}, QPoint(5, 5));
    moveTo(QPoint(-20, 5), Qt::LeftButton);
    QTest::mouseRelease(m_button, Qt::LeftButton, {}, QPoint(-20, 5));
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(left.count(), 1);
}

TEST_F(CTrackLookButtonTest, CentredPictureIsCutEvenlyOrCentred)
{
    // 30 × 10: red, green and blue thirds
    QImage picture(30, 10, QImage::Format_RGB32);
    picture.fill(kGreen);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            picture.setPixel(x, y, kRed);
            picture.setPixel(29 - x, y, kBlue);
        }
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bold.png"));
    ASSERT_TRUE(picture.save(path));
    ASSERT_TRUE(m_button->LoadBitmaps(path, path, path));
    m_button->SetNoMargin(true);
    m_button->setFixedSize(14, 14);

    // The area is 12 × 12 from (1, 1): columns 9 to 20 of the picture show; its 10 rows are
    // centred from row 2.
    QImage image = m_button->grab().toImage();
    EXPECT_EQ(image.pixel(1, 5), kRed);
    EXPECT_EQ(image.pixel(2, 5), kGreen);
    EXPECT_EQ(image.pixel(11, 5), kGreen);
    EXPECT_EQ(image.pixel(12, 5), kBlue);
    EXPECT_NE(image.pixel(5, 1), kGreen);
    EXPECT_EQ(image.pixel(5, 2), kGreen);
    EXPECT_EQ(image.pixel(5, 11), kGreen);
    EXPECT_NE(image.pixel(5, 12), kGreen);

    // hot and disabled show the same picture; pressed moves it one pixel right and down
    enter();
    EXPECT_EQ(pixel(1, 5), kRed);
    EXPECT_EQ(pixel(2, 5), kGreen);
    QTest::mousePress(m_button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(pixel(2, 5), kRed);
    EXPECT_EQ(pixel(5, 12), kGreen);
    QTest::mouseRelease(m_button, Qt::LeftButton, {}, QPoint(5, 5));
    m_button->setEnabled(false);
    EXPECT_EQ(pixel(1, 5), kRed);
    EXPECT_EQ(pixel(2, 5), kGreen);
}

TEST_F(CTrackLookButtonTest, TheSizeHintHoldsPictureCaptionAndMargins)
{
    loadRedPicture(16, 20);
    m_button->setText(QStringLiteral("Save"));
    const QSize caption = m_button->fontMetrics().size(Qt::TextSingleLine, QStringLiteral("Save"));

    m_button->SetTextAlign(CTrackLookButton::PictureThenCaption);
    EXPECT_EQ(m_button->sizeHint(), QSize(5 + 16 + 5 + caption.width() + 5, 2 + std::max(20, caption.height()) + 2));
    m_button->SetTextAlign(CTrackLookButton::CaptionBelow);
    EXPECT_EQ(m_button->sizeHint(), QSize(5 + std::max(16, caption.width()) + 5, 2 + 20 + 5 + caption.height() + 2));

    // laid out at its hint, nothing of the caption is cut
    m_button->SetTextAlign(CTrackLookButton::PictureThenCaption);
    m_window.adjustSize();
    EXPECT_GE(m_button->width(), m_button->sizeHint().width());
}

TEST_F(CTrackLookButtonTest, WithoutADisabledPictureTheNormalOneIsGreyed)
{
    loadRedPicture(30, 10);
    m_button->SetNoMargin(true);
    m_button->setFixedSize(32, 12);
    EXPECT_EQ(pixel(5, 5), kRed);

    m_button->setEnabled(false);
    const QColor greyed = QColor::fromRgb(pixel(5, 5));
    EXPECT_NE(greyed.rgb(), kRed);
    EXPECT_NE(greyed.rgb(), color(QPalette::Button)); // a picture is still there
}

TEST_F(CTrackLookButtonTest, AFailedPictureLoadReportsFalse)
{
    EXPECT_FALSE(m_button->LoadBitmaps(QStringLiteral("/nonexistent/bold.png")));
}

} // namespace
