#include "platform/uikit/DialogTextFit.h"

#include "support/CutFormTexts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// A form laid out as a template gives it, 10 px to a column: a caption and its field on the first
// line, a field under that one on the second, and a list in a frame on the third. Its texts are
// made longer than their places hold, as another language or a wider font makes them.
namespace {

class DialogTextFitTest : public testing::Test
{
protected:
    void SetUp() override
    {
        form.setMinimumWidth(300);
        caption = Place(new QLabel(QStringLiteral("Air")), {10, 10, 40, 20});
        field = Place(new QLineEdit, {60, 10, 50, 20});
        below = Place(new QLineEdit, {60, 40, 50, 20});
        after = Place(new QLineEdit, {120, 40, 50, 20});
        frame = Place(new QFrame, {0, 70, 200, 40});
        frame->setFrameShape(QFrame::Box);
        list = Place(new QComboBox, {10, 80, 60, 20});
        list->addItem(QStringLiteral("P25"));
        platform::DialogTextFit::Install(form);
        form.resize(300, 120);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    template <class Control>
    Control* Place(Control* control, QRect place)
    {
        control->setParent(&form);
        control->setGeometry(place);
        return control;
    }
    // events posted by what the last ones did too
    static void Settle()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }

    QWidget form;
    QLabel* caption;
    QLineEdit* field;
    QLineEdit* below;
    QLineEdit* after;
    QFrame* frame;
    QComboBox* list;
};

TEST_F(DialogTextFitTest, TextsThatFitKeepTheTemplatesPlaces)
{
    EXPECT_EQ(caption->geometry(), QRect(10, 10, 40, 20));
    EXPECT_EQ(field->geometry(), QRect(60, 10, 50, 20));
    EXPECT_EQ(after->geometry(), QRect(120, 40, 50, 20));
    EXPECT_EQ(list->geometry(), QRect(10, 80, 60, 20));
    EXPECT_EQ(form.minimumWidth(), 300);
}

// The caption's field, and what lies right of it, move right: the field under it stays under it,
// and what lies right of that one keeps its distance. Back to a short text, the template's places
// come back.
TEST_F(DialogTextFitTest, ACaptionWiderThanItsRoomMovesTheColumnsFromItsFieldOn)
{
    const QString longText = QStringLiteral("Temperatura dell'aria in ingresso");
    caption->setText(longText);
    Settle();
    EXPECT_EQ(CutFormTexts(form), QStringList()) << "the caption is whole and lies over no field";
    const int moved = field->x() - 60;
    EXPECT_GT(moved, 0);
    EXPECT_EQ(below->x(), field->x()) << "what the template aligns stays aligned";
    EXPECT_EQ(after->x(), 120 + moved);
    EXPECT_EQ(field->width(), 50);
    EXPECT_GT(form.minimumWidth(), after->geometry().right()) << "the form makes room for what moved";
    EXPECT_GE(form.width(), form.minimumWidth());

    caption->setText(QStringLiteral("Air"));
    Settle();
    EXPECT_EQ(caption->geometry(), QRect(10, 10, 40, 20));
    EXPECT_EQ(field->geometry(), QRect(60, 10, 50, 20));
    EXPECT_EQ(form.minimumWidth(), 300);
}

// A list narrower than its widest entry takes the free room right of it on its line, and its
// frame grows round it; a caption that is not shown claims no room until it is.
TEST_F(DialogTextFitTest, AListTakesTheWidthOfItsWidestEntryAndItsFrameGrowsRoundIt)
{
    const QString entry = QStringLiteral("Alette in alluminio preverniciato 0,11 mm");
    list->addItem(entry);
    Settle();
    EXPECT_EQ(CutFormTexts(form), QStringList());
    EXPECT_GT(list->width(), 60);
    EXPECT_EQ(list->x(), 10);
    EXPECT_EQ(field->x(), 60) << "no column moves for room that is free";
    EXPECT_GE(frame->geometry().right(), list->geometry().right() + 10) << "the template's margin";

    auto* hidden = Place(new QLabel(QStringLiteral("Temperatura di uscita")), {10, 40, 40, 20});
    hidden->hide();
    Settle();
    EXPECT_EQ(below->x(), 60);
    hidden->show();
    Settle();
    EXPECT_GT(below->x(), hidden->geometry().right()) << "shown, it moves the field right of it";
    EXPECT_EQ(field->x(), below->x());
    EXPECT_EQ(CutFormTexts(form), QStringList());
}

// A wrapping caption breaks between words only: where its room would break a unit after its
// slash, it takes the room its last words need on one line, and the field beside it moves.
TEST_F(DialogTextFitTest, AWrappingCaptionBreaksBetweenWordsOnly)
{
    const QString text = QStringLiteral("Portata fluido (l/h)");
    auto* wrapped = new QLabel(text);
    wrapped->setWordWrap(true);
    const QFontMetrics metrics(wrapped->font());
    // room for all but "h)" on the first line, and for a second line
    const int room = metrics.horizontalAdvance(QStringLiteral("Portata fluido (l/")) + 2;
    Place(wrapped, {10, 130, room, 2 * metrics.height() + 4});
    auto* beside = Place(new QLineEdit, {room + 20, 130, 50, 20});
    wrapped->show();
    beside->show();
    Settle();
    EXPECT_GE(wrapped->contentsRect().width(), metrics.horizontalAdvance(text)) << "the unit is not broken";
    EXPECT_GT(beside->x(), wrapped->geometry().right());
    EXPECT_EQ(CutFormTexts(form), QStringList());

    wrapped->setText(QStringLiteral("Portata fluido"));
    Settle();
    EXPECT_EQ(wrapped->width(), room) << "words that break between them keep the template's room";
}

// A control that sizes itself past its template place (a grid to its columns) moves what lies
// right of it, its template place being where it was put.
TEST_F(DialogTextFitTest, AControlThatCannotBeNarrowerMovesWhatLiesRightOfIt)
{
    auto* grid = new QWidget;
    platform::DialogTextFit::Place(form, *grid, {10, 130, 40, 30});
    auto* beside = Place(new QLabel(QStringLiteral("Length")), {65, 135, 40, 20});
    grid->show();
    beside->show();
    Settle();
    EXPECT_EQ(beside->x(), 65);
    grid->setFixedWidth(120);
    Settle();
    EXPECT_GT(beside->x(), grid->geometry().right());
    EXPECT_EQ(field->x(), 60) << "other lines keep their places";
}

} // namespace
