#include "sections/coils/widgets/CoilFormFields.h"

#include "app/InterfaceText.h"

namespace CoilFormFields {

void FillTexts(QComboBox& list, std::initializer_list<int> textNumbers, int selected)
{
    list.clear();
    for (int number : textNumbers)
        list.addItem(InterfaceText(number));
    list.setProperty(kEntryTextsProperty, QVariant::fromValue(QList<int>(textNumbers)));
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
    list.setProperty(kEntryTextsProperty, QVariant::fromValue(numbers));
    list.setCurrentIndex(0);
}

void TranslateEntries(QComboBox& list)
{
    const QList<int> numbers = list.property(kEntryTextsProperty).value<QList<int>>();
    for (int i = 0; i < numbers.size() && i < list.count(); ++i)
        list.setItemText(i, InterfaceText(numbers[i]));
}

} // namespace CoilFormFields
