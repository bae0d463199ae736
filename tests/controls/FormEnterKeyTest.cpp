/*
 * Shows a form of four widgets, sends Return to each in turn, and compares how often the callback
 * given to AddFormEnterKey ran with how often the two buttons emitted clicked.
 */
#include "controls/CTrackLookButton.h"
#include "controls/FormEnterKey.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Enter on a field moves on; on a push or a picture button it presses the button.
TEST(FormEnterKeyTest, EnterPressesButtonsAndMovesOnElsewhere)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* field = new QLineEdit;
    auto* check = new QCheckBox(QStringLiteral("Option"));
    auto* push = new QPushButton(QStringLiteral("Select"));
    auto* picture = new CTrackLookButton;
    picture->setText(QStringLiteral("Add row"));
    for (QWidget* widget : {static_cast<QWidget*>(field), static_cast<QWidget*>(check),
                            static_cast<QWidget*>(push), static_cast<QWidget*>(picture)})
        layout->addWidget(widget);
    int movesOn = 0;
    AddFormEnterKey(form, [&movesOn] { ++movesOn; });
    form.show();
    form.activateWindow();
    // Keyboard focus needs an active window, so the test stops here if the form does not become
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    QSignalSpy pushed(push, &QAbstractButton::clicked);
    QSignalSpy picked(picture, &QAbstractButton::clicked);
    for (QWidget* widget : {static_cast<QWidget*>(field), static_cast<QWidget*>(check),
                            static_cast<QWidget*>(push), static_cast<QWidget*>(picture)}) {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
    }
    // The four keys split two and two: the field and the check box run the callback, and the check
    // box stays unticked, while each button emits one click.
    EXPECT_EQ(movesOn, 2);
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(pushed.count(), 1);
    EXPECT_EQ(picked.count(), 1);
}

} // namespace
