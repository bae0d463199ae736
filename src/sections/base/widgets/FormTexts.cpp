/*
 * Renews the texts and numbers of a form in place after a change of the interface language. Text
 * numbers are stored as dynamic properties on the widgets themselves, so TranslateForm needs no
 * register of controls: it walks the widget tree and looks up the numbers it finds. Nothing is
 * stored for displayed numbers; ShowNumbersInLocale converts the text on show from the previous
 * locale's marks to those of the default locale. The new language and default locale therefore
 * have to be in force before these two run.
 */
#include "sections/base/widgets/FormTexts.h"

#include "app/InterfaceText.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/grid/GridCore.h"
#include "sections/base/widgets/CSectionGrid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QVariant>

namespace {

constexpr const char* kTextNumberProperty = "textNumber";
constexpr const char* kEntryTextsProperty = "entryTextNumbers";
constexpr const char* kTabTextProperty = "tabTextNumber";

// A widget of another kind is passed over silently, so a text number kept on it has no visible
// effect.
void ShowText(QWidget& control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(&control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->setText(text);
    else if (auto* box = qobject_cast<QGroupBox*>(&control))
        box->setTitle(text);
}

void TranslateEntries(QComboBox& list)
{
    // A list that keeps no numbers yields an empty QList and is left alone; with three numbers and
    // five entries, the last two entries stay as they are. Changing the item texts in place keeps
    // the current choice.
    const QList<int> numbers = list.property(kEntryTextsProperty).value<QList<int>>();
    for (int i = 0; i < numbers.size() && i < list.count(); ++i)
        list.setItemText(i, InterfaceText(numbers[i]));
}

void TranslateTabs(QTabWidget& tabs)
{
    for (int i = 0; i < tabs.count(); ++i) {
        // The number is on the page, not tied to an index, so it stays right when tabs are removed
        // or moved.
        const QVariant number = tabs.widget(i)->property(kTabTextProperty);
        if (number.isValid())
            tabs.setTabText(i, InterfaceText(number.toInt()));
    }
}

void TranslateControl(QWidget& control)
{
    const QVariant number = control.property(kTextNumberProperty);
    if (number.isValid())
        ShowText(control, InterfaceText(number.toInt()));
    if (auto* list = qobject_cast<QComboBox*>(&control))
        TranslateEntries(*list);
    else if (auto* tabs = qobject_cast<QTabWidget*>(&control))
        TranslateTabs(*tabs);
    else if (auto* grid = qobject_cast<CSectionGrid*>(&control))
        grid->Translate();
}

} // namespace

void ShowTextNumber(QWidget& control, int textNumber)
{
    KeepTextNumber(control, textNumber);
    ShowText(control, InterfaceText(textNumber));
}

void KeepTextNumber(QWidget& control, int textNumber)
{
    control.setProperty(kTextNumberProperty, textNumber);
}

void KeepEntryTextNumbers(QComboBox& list, const QList<int>& textNumbers)
{
    list.setProperty(kEntryTextsProperty, QVariant::fromValue(textNumbers));
}

void KeepTabTextNumber(QWidget& page, int textNumber)
{
    page.setProperty(kTabTextProperty, textNumber);
}

void TranslateForm(QWidget& form)
{
    // findChildren does not include the form itself.
    TranslateControl(form);
    for (QWidget* control : form.findChildren<QWidget*>())
        TranslateControl(*control);
}

void ShowNumbersInLocale(QWidget& window, const QLocale& previous)
{
    const QLocale now;
    // With the same three marks in both locales the texts need no conversion.
    if (previous.decimalPoint() == now.decimalPoint() && previous.groupSeparator() == now.groupSeparator()
        && previous.negativeSign() == now.negativeSign())
        return;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (const std::optional<QString> text = NumberTextInLocale(label->text(), previous, now, false))
            label->setText(*text);
    }
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        // a list's or a spin box's own edit shows their entry, not a number of the form
        if (qobject_cast<QComboBox*>(edit->parentWidget()) || qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            continue;
        // Only an edit the user can type in passes true. setText emits textChanged but not
        // textEdited.
        if (const std::optional<QString> text = NumberTextInLocale(edit->text(), previous, now, !edit->isReadOnly()))
            edit->setText(*text);
    }
    // the cells of grids: a fan's selection rows, result tables
    for (const QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        auto* grid = qobject_cast<GridCore*>(view->model());
        // The null test skips a view whose model is not a GridCore; row 0 and column 0 are left
        // out.
        for (int row = 1; grid && row <= grid->GetRowCount(); ++row) {
            for (int col = 1; col <= grid->GetColCount(); ++col) {
                const QString value = grid->GetValueRowCol(row, col);
                // A text that comes out the same is not written back to the grid.
                if (const std::optional<QString> text = NumberTextInLocale(value, previous, now, false); text && *text != value)
                    grid->SetValueRange(GridRange(row, col), *text);
            }
        }
    }
}
