/*
 * Drives the colour picker and its popup with simulated clicks, keys and mouse events, and
 * compares the signals they cause with an expected sequence. The fixture shows a picker in a small
 * window and records its five signals in one list, so the order between different signals is
 * checked too. Most cases open the popup through the fixture, which drops the opening signal, and
 * then choose or cancel. Others cover the palette, text and background modes, the colour dialog
 * and placement near the screen's edge.
 */
#include "controls/CColourPicker.h"
#include "controls/CColourPopup.h"

#include "platform/values/ColorRef.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

constexpr quint32 kBlack = colorRefFromRgb(0, 0, 0);
constexpr quint32 kBrown = colorRefFromRgb(165, 42, 0);
constexpr quint32 kDarkGrey = colorRefFromRgb(40, 40, 40);
constexpr quint32 kDarkRed = colorRefFromRgb(139, 0, 0);
constexpr quint32 kOrange = colorRefFromRgb(255, 104, 32);
constexpr quint32 kSeaGreen = colorRefFromRgb(60, 179, 113);
constexpr quint32 kRose = colorRefFromRgb(255, 228, 225);
constexpr quint32 kWhite = colorRefFromRgb(255, 255, 255);
// not in the palette
constexpr quint32 kOwnColour = colorRefFromRgb(1, 2, 3);

// One recorded signal: its name and the colour it carried.
struct Notification
{
    const char* what;
    quint32 colour;
    bool operator==(const Notification& other) const
    {
        // Compares the names by content, since equal literals need not share an address.
        return qstrcmp(what, other.what) == 0 && colour == other.colour;
    }
};

// GoogleTest finds this by argument lookup and uses it to print a failed comparison readably.
void PrintTo(const Notification& notification, std::ostream* out)
{
    *out << notification.what << "(" << std::hex << notification.colour << ")";
}

// Each test gets a fresh window, picker and signal list.
class CColourPickerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The window owns the picker and deletes it.
        m_picker = new CColourPicker(&m_window);
        m_picker->setGeometry(10, 10, 80, m_picker->height());
        // Set before the signals are connected, so it leaves no trace in the list. As the colour
        // is not in the palette, the popup opens with no cell hot.
        m_picker->SetColour(kOwnColour);
        m_window.resize(200, 100);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));

        // Builds one slot per signal name; all of them append to the same list.
        const auto record = [this](const char* what) {
            return [this, what](quint32 colour) { m_notifications.push_back({what, colour}); };
        };
        QObject::connect(m_picker, &CColourPicker::dropDown, record("dropDown"));
        QObject::connect(m_picker, &CColourPicker::selectionChanged, record("selectionChanged"));
        QObject::connect(m_picker, &CColourPicker::closeUp, record("closeUp"));
        QObject::connect(m_picker, &CColourPicker::selectionAccepted, record("selectionAccepted"));
        QObject::connect(m_picker, &CColourPicker::selectionCancelled, record("selectionCancelled"));
    }

    void TearDown() override
    {
        // Some tests end with the popup open. It would still be the active popup when the next
        // test starts.
        if (CColourPopup* popup = openPopup())
            delete popup;
    }

    // Gives null when no popup is open or the active one is of another type.
    static CColourPopup* openPopup() { return qobject_cast<CColourPopup*>(QApplication::activePopupWidget()); }

    CColourPopup* open()
    {
        m_picker->click();
        CColourPopup* popup = openPopup();
        // Not an ASSERT, because those cannot be used in a function that returns a value.
        EXPECT_NE(popup, nullptr);
        // Drops the dropDown signal, so tests see only what follows the opening.
        m_notifications.clear();
        return popup;
    }

    // A key that closes the popup must come last, as the later ones would go to a popup that is
    // gone.
    void keys(CColourPopup* popup, std::initializer_list<Qt::Key> sequence)
    {
        for (Qt::Key key : sequence)
            QTest::keyClick(popup, key);
    }

    // The colours reported by selectionChanged, in order.
    std::vector<quint32> hotColours() const
    {
        std::vector<quint32> colours;
        for (const Notification& notification : m_notifications) {
            if (qstrcmp(notification.what, "selectionChanged") == 0)
                colours.push_back(notification.colour);
        }
        return colours;
    }

    QWidget m_window;
    CColourPicker* m_picker = nullptr;
    // Signals in the order they arrived, until a test or open() clears them.
    std::vector<Notification> m_notifications;
};

TEST_F(CColourPickerTest, TheNamedPalette)
{
    ASSERT_EQ(CColourPopup::ColourCount(), 40);
    EXPECT_EQ(CColourPopup::Colour(0), kBlack);
    EXPECT_EQ(CColourPopup::ColourName(19), QStringLiteral("Sea green"));
    EXPECT_EQ(CColourPopup::Colour(19), kSeaGreen);
    // The trailing space is part of the name.
    EXPECT_EQ(CColourPopup::ColourName(35), QStringLiteral("Pale green "));
    EXPECT_EQ(CColourPopup::Colour(39), kWhite);
}

TEST_F(CColourPickerTest, OpeningIsReportedWithThePickersColour)
{
    m_picker->click();
    ASSERT_NE(openPopup(), nullptr);
    EXPECT_EQ(m_notifications, (std::vector<Notification>{{"dropDown", kOwnColour}}));
    // it opens at the picker's lower left corner
    EXPECT_EQ(openPopup()->geometry().topLeft(), m_picker->mapToGlobal(QPoint(0, m_picker->height())));
}

TEST_F(CColourPickerTest, ArrowKeysWithNothingHot)
{
    // Opens a new popup for each key and closes it with Escape, so every key starts with nothing
    // hot. The colours are copied before Escape.
    const auto firstHot = [this](Qt::Key key) {
        CColourPopup* popup = open();
        QTest::keyClick(popup, key);
        const std::vector<quint32> colours = hotColours();
        QTest::keyClick(popup, Qt::Key_Escape);
        return colours;
    };
    EXPECT_EQ(firstHot(Qt::Key_Right), std::vector<quint32>{kBlack});
    EXPECT_EQ(firstHot(Qt::Key_Down), std::vector<quint32>{kBlack});
    // Left enters at the last cell, 39, while Up enters at a different one, rose.
    EXPECT_EQ(firstHot(Qt::Key_Left), std::vector<quint32>{kWhite});
    EXPECT_EQ(firstHot(Qt::Key_Up), std::vector<quint32>{kRose});
}

TEST_F(CColourPickerTest, ArrowKeysWrapInTheRowAndPassThroughTheCustomBox)
{
    // Rows have 8 cells. Right enters at black, cell 0; Left wraps to dark grey at the end of the
    // same row; two Rights reach brown, cell 1. Down and Up visit orange below it, and the next Up
    // leaves the grid for the custom box.
    keys(open(), {Qt::Key_Right, Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up,
                  Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down});
    // the custom box reports the colour the popup opened with; from it the arrows start afresh
    EXPECT_EQ(hotColours(), (std::vector<quint32>{kBlack, kDarkGrey, kBlack, kBrown, kOrange, kBrown,
                                                  kOwnColour, kRose, kOwnColour, kBlack}));
}

TEST_F(CColourPickerTest, EscapeRestoresTheInitialColour)
{
    CColourPopup* popup = open();
    keys(popup, {Qt::Key_Right, Qt::Key_Right});
    // Forgets the two hot colours, leaving only what Escape causes.
    m_notifications.clear();
    QTest::keyClick(popup, Qt::Key_Escape);

    EXPECT_EQ(m_notifications,
              (std::vector<Notification>{{"closeUp", kOwnColour}, {"selectionCancelled", kOwnColour}}));
    EXPECT_EQ(m_picker->GetColour(), kOwnColour);
    EXPECT_EQ(openPopup(), nullptr);
}

TEST_F(CColourPickerTest, EnterAcceptsTheHotColour)
{
    keys(open(), {Qt::Key_Right, Qt::Key_Down, Qt::Key_Enter});

    // Dark red is cell 8, right under black. Enter reports no further selectionChanged, and
    // closeUp comes before the acceptance.
    EXPECT_EQ(m_notifications, (std::vector<Notification>{{"selectionChanged", kBlack},
                                                           {"selectionChanged", kDarkRed},
                                                           {"closeUp", kDarkRed},
                                                           {"selectionAccepted", kDarkRed}}));
    EXPECT_EQ(m_picker->GetColour(), kDarkRed);
    EXPECT_EQ(openPopup(), nullptr);
}

TEST_F(CColourPickerTest, TheMouseChoosesACell)
{
    CColourPopup* popup = open();
    // below the custom box: cells of 18 pixels inside a margin of 2
    const int boxHeight = popup->height() - 2 * 2 - 5 * 18 - 2;
    // The centre of column 3, row 2, which is cell 2 * 8 + 3 = 19. The 9 is half a cell.
    const QPoint seaGreen(3 * 18 + 2 + 9, 2 * 18 + 2 + boxHeight + 2 + 9);
    QTest::mouseMove(popup, seaGreen);
    QTest::mousePress(popup, Qt::LeftButton, {}, seaGreen);
    QTest::mouseRelease(popup, Qt::LeftButton, {}, seaGreen);

    // The move already made the cell hot, so press and release add no second selectionChanged.
    EXPECT_EQ(m_notifications, (std::vector<Notification>{{"selectionChanged", kSeaGreen},
                                                           {"closeUp", kSeaGreen},
                                                           {"selectionAccepted", kSeaGreen}}));
}

TEST_F(CColourPickerTest, ReleaseOutsideCancelsAndInsideTheMarginAccepts)
{
    CColourPopup* popup = open();
    QTest::keyClick(popup, Qt::Key_Right);
    // a press outside keeps the popup: the release decides
    QTest::mousePress(popup, Qt::LeftButton, {}, QPoint(-10, -10));
    ASSERT_EQ(openPopup(), popup);
    m_notifications.clear();
    QTest::mouseRelease(popup, Qt::LeftButton, {}, QPoint(-10, -10));
    EXPECT_EQ(m_notifications,
              (std::vector<Notification>{{"closeUp", kOwnColour}, {"selectionCancelled", kOwnColour}}));

    // nothing was ever hot: the current colour is still the initial one
    QTest::mouseRelease(open(), Qt::LeftButton, {}, QPoint(1, 1));
    // The point (1, 1) lies within the 2-pixel margin, on no cell, and still counts as inside.
    EXPECT_EQ(m_notifications,
              (std::vector<Notification>{{"closeUp", kOwnColour}, {"selectionAccepted", kOwnColour}}));
}

TEST_F(CColourPickerTest, AParentThatChangesTheColourHearsOfTheChoiceAgain)
{
    // Connected after the fixture's recorder, and Qt calls slots in connection order, so the
    // acceptance is logged before the colour changes.
    QObject::connect(m_picker, &CColourPicker::selectionAccepted, m_picker,
                     [this] { m_picker->SetColour(kWhite); });
    keys(open(), {Qt::Key_Right, Qt::Key_Return});

    // The last selectionChanged repeats the chosen black, although the picker itself stays white.
    EXPECT_EQ(m_notifications, (std::vector<Notification>{{"selectionChanged", kBlack},
                                                           {"closeUp", kBlack},
                                                           {"selectionAccepted", kBlack},
                                                           {"selectionChanged", kBlack}}));
    EXPECT_EQ(m_picker->GetColour(), kWhite);
}

TEST_F(CColourPickerTest, TrackSelectionShowsTheHotColour)
{
    m_picker->SetTrackSelection(true);
    CColourPopup* popup = open();
    QTest::keyClick(popup, Qt::Key_Right);
    EXPECT_EQ(m_picker->GetColour(), kBlack);
    QTest::keyClick(popup, Qt::Key_Escape);
    // Tracking changed the picker's own colour, so cancelling has to put the old one back.
    EXPECT_EQ(m_picker->GetColour(), kOwnColour);
}

TEST_F(CColourPickerTest, TextModeEditsTheTextColour)
{
    m_picker->SetSelectionMode(CColourPicker::TextMode);
    m_picker->SetColour(kRose);
    keys(open(), {Qt::Key_Right, Qt::Key_Return});
    EXPECT_EQ(m_picker->GetColour(), kBlack);

    m_picker->SetSelectionMode(CColourPicker::BackgroundMode);
    // The colour from SetUp went to the background and was untouched by the edits in text mode.
    EXPECT_EQ(m_picker->GetColour(), kOwnColour);

    quint32 stored = 0;
    // True copies the picker's colour into the variable; false, below, copies the variable into
    // the picker.
    DDX_ColourPicker(true, *m_picker, stored);
    EXPECT_EQ(stored, kOwnColour);
    stored = kWhite;
    DDX_ColourPicker(false, *m_picker, stored);
    EXPECT_EQ(m_picker->GetColour(), kWhite);
}

TEST_F(CColourPickerTest, MoreOpensTheColourDialog)
{
    // answers the colour dialog as soon as it shows: first with a colour, then with Cancel
    QTimer answer;
    bool chooses = true;
    // The dialog is modal and holds up the key click that opened it, so the answer has to come
    // from a timer running in its event loop.
    QObject::connect(&answer, &QTimer::timeout, [&chooses] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        // The timer also ticks while no dialog is open.
        if (!dialog)
            return;
        if (chooses) {
            EXPECT_EQ(colorRefFromColor(dialog->currentColor()), kOwnColour);
            dialog->setCurrentColor(QColor(10, 20, 30));
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    answer.start(10);

    // Right goes to black and Up to the custom box, where Return opens the dialog.
    keys(open(), {Qt::Key_Right, Qt::Key_Up, Qt::Key_Return});
    EXPECT_EQ(m_picker->GetColour(), colorRefFromRgb(10, 20, 30));
    EXPECT_EQ(m_notifications.back(), (Notification{"selectionAccepted", colorRefFromRgb(10, 20, 30)}));

    chooses = false;
    m_picker->SetColour(kOwnColour);
    keys(open(), {Qt::Key_Right, Qt::Key_Up, Qt::Key_Return});
    // Cancelling the dialog still ends in selectionAccepted, with the colour the popup opened
    // with, and not in selectionCancelled.
    EXPECT_EQ(m_notifications.back(), (Notification{"selectionAccepted", kOwnColour}));
    EXPECT_EQ(m_picker->GetColour(), kOwnColour);
}

TEST_F(CColourPickerTest, NearTheBottomOfTheScreenThePopupOpensAbove)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Leaves about 30 pixels below the picker's top, while the five rows alone need 90. To the
    // right there are about 140 pixels for 8 cells of 18, which is 144, so the popup must also
    // shift left.
    m_window.move(screen.width() - 150, screen.bottom() - 40);
    // Lets the move take effect before positions are mapped to the screen.
    QApplication::processEvents();

    CColourPopup* popup = open();
    const QPoint pickerTop = m_picker->mapToGlobal(QPoint(0, 0));
    // QRect::bottom() is the last row inside the popup, so one more is the row where the picker
    // starts.
    EXPECT_EQ(popup->geometry().bottom() + 1, pickerTop.y());
    EXPECT_LE(popup->geometry().right(), screen.right());
}

} // namespace
