/*
 * Sets up a condenser coil section and supplies its refrigerant data to the description texts, the
 * Word specification and the list of held inputs. The overrides for texts and Word handle what is
 * particular to the condenser and leave the rest to CBatteriaSect.
 */
#include "sections/coils/CBatteriaCondSect.h"

#include "platform/values/NumberHelpers.h"
#include "platform/word/WordDocument.h"
#include "sections/base/SectionUnit.h"

#include <QVariant>
#include <memory>

CBatteriaCondSect::CBatteriaCondSect()
{
    ApplyKind(SectionType::CondenserCoil);
    inputs.function = 1;
    ClearDutyAndResults();
    options.finPitchMm = 2.0;
    options.geometry = 94;
    options.tubeKind = 2;
    options.finKind = 0;
    inputs.fluidCode = kSteamFluid;
    // Derived from the fluid code, so the code has to be set before this.
    inputs.fluidInletTempC = DefaultCondensingTempC(inputs.fluidCode);
    inputs.fluidSideKind = 1;
    options.separatorKind = 0;
    rating.rows = 0;
    UpdateSymbolName(true);
}

void CBatteriaCondSect::GetTechnicalDescription(int start, const QString& cellText, QString& text)
{
    const int code = CellCodeNumber(start, cellText);
    // Tried first: a code answered here does not reach the switch, so a case for it below would
    // have no effect.
    if (RefrigerantCodeText(code, rating.fluidFlowLh, refrigerant.superheatK, refrigerant.subcoolingK, text))
        return;
    switch (code) {
    case 27:
        text = FormatNumber(refrigerantRating.condensingTempC, 2);
        break;
    case 33:
        text = QString::asprintf("%.1f", refrigerant.condensingPressureBar);
        break;
    case 35:
        text = rating.designation;
        break;
    case 37:
        text = rating.connectionSize + QStringLiteral(" - ") + rating.secondConnectionSize;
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
    // Lives until the function returns, so a document it owns outlasts the base class's call,
    // which writes to the same document.
    std::unique_ptr<platform::word::WordDocument> opened;
    document = WordDocumentFor(document, opened);
    if (!document)
        return false;
    m_pUnit->ReplaceWordPlaceholder(*document, kCondensingPressureMark, refrigerant.condensingPressureBar, 1);
    return CBatteriaSect::AddWordSpecification(document);
}

QList<HeldInput> CBatteriaCondSect::HeldInputs() const
{
    // The inputs from RefrigerantCoilInputs come first, then five more; the circuit count is
    // converted to double to stand beside the other values.
    return RefrigerantCoilInputs()
           + QList<HeldInput>{{DutyField(), inputs.dutyValue},
                              {CondensingPressureField(), refrigerant.condensingPressureBar},
                              {SuperheatField(), refrigerant.superheatK},
                              {SubcoolingField(), refrigerant.subcoolingK},
                              {ImposedCircuitsField(), double(refrigerant.imposedCircuits)}};
}
