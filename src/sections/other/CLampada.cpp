#include "sections/other/CLampada.h"

#include "app/InterfaceText.h"

namespace {

// The lamp's data sheet reads accessory kind 0, which the catalogue gives no section: its
// first field stays blank and its second shows text 102450.
constexpr int kLampKind = 0;
constexpr int kNoLampChoice = 0;

} // namespace

CLampada::CLampada()
    : CAccessSect(SectionType::UvLamp)
{
}

void CLampada::LoadMachineData(int idModel)
{
    if (idModel == m_catalogue.idModelLoaded && m_state.loaded)
        return;
    m_catalogue.idModelLoaded = idModel;
    CAccessSect::LoadMachineData(idModel);
    LoadSheetMetalPieces();
    m_state.loaded = true;
}

void CLampada::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    text = QStringLiteral(" ");
    const bool chosen = GetAccessoryValue(kLampKind) != kNoLampChoice;
    switch (CellCodeNumber(start, cellText)) {
    case 1:
        if (!chosen)
            text = PrintText(kPortholeText);
        break;
    case 2:
        if (chosen)
            text = PrintText(kOtherLightText);
        break;
    default:
        break;
    }
}

void CLampada::BuildPriceItems()
{
    m_price.lines.clear();
}

QString CLampada::SymbolStem() const
{
    return QStringLiteral("lampada");
}
