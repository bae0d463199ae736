/*
 * Fills combo boxes with interface texts and hands over the text numbers in entry order, so entry
 * n of the list and number n belong together.
 */
#include "sections/coils/widgets/CoilFormFields.h"

#include "app/InterfaceText.h"
#include "sections/base/widgets/FormTexts.h"

namespace CoilFormFields {

void FillTexts(QComboBox& list, std::initializer_list<int> textNumbers, int selected)
{
    list.clear();
    for (int number : textNumbers)
        list.addItem(InterfaceText(number));
    KeepEntryTextNumbers(list, QList<int>(textNumbers));
    // A position outside the list, such as -1, leaves nothing selected; ExchangePosition then
    // keeps the member.
    list.setCurrentIndex(selected);
}

void FillCodes(CDAOCombo& list, std::initializer_list<std::pair<int, qint32>> entries)
{
    list.clear();
    QList<int> numbers;
    for (const auto& [textNumber, code] : entries) {
        list.addItem(InterfaceText(textNumber), code);
        numbers.append(textNumber);
    }
    KeepEntryTextNumbers(list, numbers);
    list.setCurrentIndex(0);
}

} // namespace CoilFormFields
