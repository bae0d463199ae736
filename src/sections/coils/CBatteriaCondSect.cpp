#include "sections/coils/CBatteriaCondSect.h"

#include "offer/COffer.h"
#include "platform/values/NumberHelpers.h"
#include "platform/word/WordDocument.h"

#include <QVariant>
#include <memory>

CBatteriaCondSect::CBatteriaCondSect()
{
    ApplyKind(SectionType::CondenserCoil);
    CoilFunction = 1;
    ClearDutyAndResults();
    Tlin = 0.0;
    PassoAlette = 2.0;
    TipoBatt = 94;
    TipoTubo = 2;
    TipoAletta = 0;
    TipoLiq = 9;
    TipoPortLiq = 1;
    Separatore = 0;
    Ranghi = 0;
    UpdateSymbolName(true);
}

void CBatteriaCondSect::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    const int code = CellCodeNumber(start, cellText);
    if (RefrigerantCodeText(code, PortataLiq, Surrisc, Sottoraff, text))
        return;
    switch (code) {
    case 27:
        text = FormatNumber(TempCond, 2);
        break;
    case 33:
        text = QString::asprintf("%.1f", TloutCond);
        break;
    case 35:
        text = Sigla;
        break;
    case 37:
        text = ConnectionSize + QStringLiteral(" - ") + ConnectionSize2;
        break;
    case 111:
        text = SheetTitle(m_nNameText);
        break;
    default:
        CBatteriaSect::GetTechnicalDescription(start, cellText, text);
        break;
    }
}

bool CBatteriaCondSect::AddWordSpecification(platform::word::WordDocument* document)
{
    constexpr int kCondensingPressureMark = 315;
    std::unique_ptr<platform::word::WordDocument> opened;
    document = WordDocumentFor(document, opened);
    if (!document)
        return false;
    m_pOffer->ReplaceWordPlaceholder(*document, kCondensingPressureMark, TloutCond, 1);
    return CBatteriaSect::AddWordSpecification(document);
}

QList<HeldInput> CBatteriaCondSect::HeldInputs() const
{
    return RefrigerantCoilInputs()
           + QList<HeldInput>{{DutyField(), DesignValue},
                              {CondensingPressureField(), TloutCond},
                              {SuperheatField(), Surrisc},
                              {SubcoolingField(), Sottoraff},
                              {ImposedCircuitsField(), double(NCimp)}};
}
