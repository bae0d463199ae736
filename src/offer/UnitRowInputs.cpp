#include "offer/UnitRowInputs.h"

#include "app/AppDatabases.h"
#include "offer/COffer.h"
#include "offer/UnitCodeLists.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/values/NumberHelpers.h"

#include <cmath>

namespace {

constexpr int kUnitHeightText = 994313;
constexpr int kUnitWidthText = 994314;
constexpr int kReturnHeightText = 994315;
constexpr int kReturnWidthText = 994316;
constexpr int kFaceVelocityText = 994317;
constexpr int kPartsExchangedText = 994318;
constexpr int kSupplyFlowText = 994320;
constexpr int kReturnFlowText = 994321;
constexpr int kInnerHeightText = 994323;
constexpr int kInnerWidthText = 994324;
constexpr int kReturnInnerHeightText = 994325;
constexpr int kReturnInnerWidthText = 994326;

// well beyond the face of any unit: the size selection lists faces below 3.6 m/s
constexpr NumberRange kFaceVelocityRange{0.0, 20.0};
// no or yes
constexpr NumberRange kYesNoRange{0.0, 1.0};

struct ModelSizes
{
    double heightMm = 0.0;
    double widthMm = 0.0;
    double innerHeightMm = 0.0;
    double innerWidthMm = 0.0;
};

// The sizes the size selection gives a part of the catalogue's model: the outer ones in whole mm
// as its list shows them, the inner face; none for a part without a model.
ModelSizes CatalogueSizes(qint32 idModel)
{
    CRowset row;
    if (idModel <= 0
        || !appSessions().m_dbMacchine.query(
            QStringLiteral("SELECT HMacchina, BMacchina, H1, B1 FROM MACCHINE WHERE IDMACCHINA = ?"), {idModel}, row)
        || !row.hasRow())
        return {};
    return {std::nearbyint(row.toDouble(1)), std::nearbyint(row.toDouble(2)), row.toDouble(3), row.toDouble(4)};
}

// A figure the program works out: the one value it gives.
InputField Given(int nameText, double value)
{
    return {nameText, {value, value}};
}

} // namespace

QList<HeldInput> UnitRowInputs(const COffer& unit)
{
    const UnitRow& row = unit.Unit();
    const ModelSizes supply = CatalogueSizes(row.m_nIdModel);
    const ModelSizes returnPart = CatalogueSizes(row.m_nIdReturnModel);
    QList<HeldInput> inputs{
        {ExchangeRateField(), row.m_dExchangeRate},
        {UnitDiscountField(), row.m_dDiscount},
        {UnitDiscountField(), row.m_dDiscount1},
        {UnitDiscountField(), row.m_dDiscount2},
        {TransportPriceField(), CurrencyToDouble(row.m_curTransport)},
        {{kSupplyFlowText, AirFlowRange()}, double(row.m_nAirFlow)},
        {{kReturnFlowText, AirFlowOrNoneRange()}, double(row.m_nReturnAirFlow)},
        {Given(kUnitHeightText, supply.heightMm), row.m_dHeight},
        {Given(kUnitWidthText, supply.widthMm), row.m_dWidth},
        {Given(kReturnHeightText, returnPart.heightMm), row.m_dReturnHeight},
        {Given(kReturnWidthText, returnPart.widthMm), row.m_dReturnWidth},
        {Given(kInnerHeightText, supply.innerHeightMm), double(row.m_nInnerHeight)},
        {Given(kInnerWidthText, supply.innerWidthMm), double(row.m_nInnerWidth)},
        {Given(kReturnInnerHeightText, returnPart.innerHeightMm), double(row.m_nReturnInnerHeight)},
        {Given(kReturnInnerWidthText, returnPart.innerWidthMm), double(row.m_nReturnInnerWidth)},
        {{kFaceVelocityText, kFaceVelocityRange}, row.m_dFaceVelocity},
        {MaxFaceVelocityField(), row.m_dMaxFaceVelocity},
        {{kPartsExchangedText, kYesNoRange}, double(row.m_bSwapParts)},
    };
    for (const przextra& line : unit.Lines().m_arrExtraPrices)
        inputs.append({ExtraAmountField(), CurrencyToDouble(line.PREZZO)});
    return inputs;
}

QList<HeldChoice> UnitRowChoices(const COffer& unit)
{
    QList<HeldChoice> choices;
    for (const auto& [id, code] : UnitRowCodes(unit.Unit())) {
        HeldChoice choice{0, {}, code};
        for (const QList<UnitCodeList>* lists : {&SizeSelectionCodeLists(), &StartSheetCodeLists()}) {
            for (const UnitCodeList& list : *lists) {
                if (list.id != id)
                    continue;
                choice.nameText = choice.nameText == 0 ? list.labelText : choice.nameText;
                for (const ChoiceItem& item : list.items)
                    choice.codes.append(item.code);
            }
        }
        // the material a row without one opens with, which opening puts in for a code below 1
        if (id == kDrainPanMaterialList)
            choice.codes.append(kOlderRowsDrainPanMaterial);
        choices.append(choice);
    }
    return choices;
}
