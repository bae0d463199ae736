#include "sections/coils/widgets/CoilFormFields.h"

#include "app/InterfaceText.h"

namespace CoilFormFields {

void FillTexts(QComboBox& list, std::initializer_list<int> textNumbers, int selected)
{
    list.clear();
    for (int number : textNumbers)
        list.addItem(InterfaceText(number));
    list.setCurrentIndex(selected);
}

void FillCodes(CDAOCombo& list, std::initializer_list<std::pair<int, qint32>> entries)
{
    list.clear();
    for (const auto& [textNumber, code] : entries)
        list.addItem(InterfaceText(textNumber), code);
    list.setCurrentIndex(0);
}

} // namespace CoilFormFields
