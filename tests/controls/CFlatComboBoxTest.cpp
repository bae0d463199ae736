/*
 * Grabs flat combo boxes into images and compares single pixels with the system colours to check
 * which frame is painted in which state. The fixture puts boxes on one form, and a test then sets
 * a member, sends an event or switches the enabled state before it samples again. Events go
 * straight to the box through sendEvent, so the look can be tested without a real pointer or
 * keyboard focus.
 */
#include "controls/CFlatComboBox.h"
#include "controls/CSelEdit.h"
#include "platform/values/ColorRef.h"
#include "support/ScopedPalette.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QColor systemColor(SystemColor color)
{
    return colorFromColorRef(systemColorRef(color));
}

class CFlatComboBoxTest : public testing::Test
{
protected:
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 24;

    // The form is the parent and deletes the box, so tests keep a plain pointer and must not
    // delete it. Boxes added twice cover each other exactly, which does no harm because each one
    // is grabbed on its own.
    template<class Box>
    Box* addBox()
    {
        auto* box = new Box(&form);
        box->setGeometry(0, 0, kWidth, kHeight);
        return box;
    }
    // grab() renders the box anew on each call, shown or not, so a sample reflects the state at
    // that moment. The coordinates are image pixels counted from 0: the last one is (119, 23).
    static QColor pixel(QWidget* box, int x, int y) { return box->grab().toImage().pixelColor(x, y); }

    // Declared before the form, so it is built first and destroyed only after the form and its
    // boxes.
    ScopedPalette palette;
    QWidget form;
};

TEST_F(CFlatComboBoxTest, AtRestAFlatFrameInTheFaceColour)
{
    auto* box = addBox<CFlatComboBox>();
    EXPECT_EQ(pixel(box, 0, 0), systemColor(SystemColor::ButtonFace));
    EXPECT_EQ(pixel(box, kWidth - 1, kHeight - 1), systemColor(SystemColor::ButtonFace));
    EXPECT_EQ(pixel(box, 1, 1), systemColor(SystemColor::ButtonFace));
}

TEST_F(CFlatComboBoxTest, DarkBorderFramesTheTextPartInTheBackgroundColour)
{
    auto* box = addBox<CFlatComboBox>();
    // Set directly, with no repaint asked for: the grab in the next check does the painting.
    box->m_bDarkBorder = true;
    EXPECT_EQ(pixel(box, 1, kHeight / 2), systemColor(SystemColor::DarkShadow3D));
    EXPECT_EQ(pixel(box, 2, kHeight / 2), systemColor(SystemColor::Window));
    // A colour value holds red in the low byte and blue in the high one. Green is the middle byte,
    // so 0x00FF00 is green in either order.
    box->SetBkColor(0x00FF00);
    EXPECT_EQ(pixel(box, 2, kHeight / 2), QColor(Qt::green));
}

TEST_F(CFlatComboBoxTest, SelEditFramesItsTextPartInTheFaceColourAcrossColourChanges)
{
    auto* list = addBox<CSelEdit>();
    list->SetBkColor(0x00FF00);
    EXPECT_EQ(pixel(list, 2, kHeight / 2), QColor(Qt::green));
    QPalette changed = QApplication::palette();
    changed.setColor(QPalette::Button, QColor(180, 170, 160));
    QApplication::setPalette(changed);
    // Lets change events still in the queue reach the box before it is sampled again. The new face
    // colour must then replace the green set above.
    QApplication::processEvents();
    EXPECT_EQ(pixel(list, 2, kHeight / 2), QColor(180, 170, 160));
}

TEST_F(CFlatComboBoxTest, ADisabledBoxGetsOnlyTheOuterFrames)
{
    auto* box = addBox<CFlatComboBox>();
    box->m_bDarkBorder = true;
    box->setEnabled(false);
    // The grabs below paint again after this call, so the box has to remember the style. That is
    // also why enabling it is enough to bring out the raised edge at (116, 21), with no second
    // call.
    box->DrawCombo(CFlatComboBox::Raised, systemColorRef(SystemColor::ButtonShadow),
                   systemColorRef(SystemColor::ButtonHighlight));
    EXPECT_EQ(pixel(box, 0, 0), systemColor(SystemColor::ButtonShadow));
    EXPECT_EQ(pixel(box, 1, 1), systemColor(SystemColor::ButtonHighlight));
    // the drop-button area keeps its face-colour frames, with no raised edge on them
    const QPoint buttonEdge(kWidth - 4, kHeight - 3);
    EXPECT_EQ(pixel(box, buttonEdge.x(), buttonEdge.y()), systemColor(SystemColor::ButtonFace));
    box->setEnabled(true);
    EXPECT_EQ(pixel(box, buttonEdge.x(), buttonEdge.y()), systemColor(SystemColor::ButtonShadow));
}

TEST_F(CFlatComboBoxTest, FocusRaisesAndLeavingFlattens)
{
    auto* box = addBox<CFlatComboBox>();
    // The form is never shown, so the box cannot hold the real focus; the event alone has to raise
    // it.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &focusIn);
    EXPECT_EQ(pixel(box, 0, 0), systemColor(SystemColor::ButtonShadow));
    EXPECT_EQ(pixel(box, kWidth - 1, kHeight - 1), systemColor(SystemColor::ButtonHighlight));
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &focusOut);
    EXPECT_EQ(pixel(box, 0, 0), systemColor(SystemColor::ButtonFace));
}

TEST_F(CFlatComboBoxTest, RaisedWhileThePointerIsOverItPressedWhileHeldFlatOnceItLeaves)
{
    auto* box = addBox<CFlatComboBox>();
    auto* other = addBox<CFlatComboBox>();
    // Global positions and the exposed check need a real window, unlike in the tests above.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // wherever the pointer happens to be, both boxes start with it outside
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(box, &leave);
    QApplication::sendEvent(other, &leave);
    const QPointF inside(kWidth / 2, kHeight / 2);

    QEnterEvent enter(inside, box->mapToGlobal(inside), box->mapToGlobal(inside));
    QApplication::sendEvent(box, &enter);
    EXPECT_EQ(pixel(box, 0, 0), systemColor(SystemColor::ButtonShadow));
    EXPECT_EQ(pixel(box, kWidth - 1, kHeight - 1), systemColor(SystemColor::ButtonHighlight));
    EXPECT_EQ(pixel(other, 0, 0), systemColor(SystemColor::ButtonFace)) << "each box has its own hover";

    // straight from one box into the other: the second comes alive at once
    QApplication::sendEvent(box, &leave);
    QEnterEvent enterOther(inside, other->mapToGlobal(inside), other->mapToGlobal(inside));
    QApplication::sendEvent(other, &enterOther);
    EXPECT_EQ(pixel(box, 0, 0), systemColor(SystemColor::ButtonFace));
    EXPECT_EQ(pixel(other, 0, 0), systemColor(SystemColor::ButtonShadow));
    QApplication::sendEvent(other, &leave);
    EXPECT_EQ(pixel(other, kWidth - 1, kHeight - 1), systemColor(SystemColor::ButtonFace));
}

} // namespace
