// The section's price lines: the kind's own lines and the accessory lines (chosen accessories,
// priced sheet-metal pieces, door handles and hinges), filled from the price table and totalled.
#include "sections/base/CBaseSect.h"

#include "app/CZEFApp.h"
#include "app/InterfaceText.h"
#include "offer/UnitRow.h"
#include "platform/db/ResultCodes.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionUnit.h"

namespace {

const QString kNoArticle = QStringLiteral("-1");
const QString kAutomaticPrice = QStringLiteral("AUTO");
const QString kHingeCode = QStringLiteral("CERNIERA");
// the price of a line whose code the price table does not know, and of a section with such a line
constexpr Currency kNoPrice(-1, -1);

Currency LineAmount(const priceInfo& line)
{
    return line.quantity == 1.0 ? line.price : ScaleCurrency(line.quantity, line.price);
}

// Total of the lines added to total; false at the first line without a price.
bool AddLineAmounts(const QList<priceInfo>& lines, Currency& total)
{
    for (const priceInfo& line : lines) {
        total += LineAmount(line);
        if (line.price < Currency())
            return false;
    }
    return true;
}

} // namespace

void CBaseSect::AdjustPrice(Currency&)
{
}

void CBaseSect::BuildPriceItems()
{
    m_price.hasOwnLines = false;
}

void CBaseSect::LookupPriceCodes(const QStringList& codes, bool accessoryLines)
{
    QList<priceInfo>& lines = accessoryLines ? m_price.accessoryLines : m_price.lines;
    const qsizetype count = qMin(codes.size(), lines.size());
    for (qsizetype i = 0; i < count; ++i) {
        priceInfo& line = lines[i];
        const QString& code = codes.at(i);
        line.code = code;
        if (code == kNoArticle) {
            line.price = Currency();
            line.quantity = 0.0;
            line.textFlag = -1;
            line.descriptionText = -1;
        } else if (code == kAutomaticPrice) {
            line.price = DoubleToCurrency(m_price.autoPrice);
        } else if (theApp.m_pRsPrices.Seek(code) != hresult::S_OK) {
            line.price = kNoPrice;
            line.description.clear();
        } else {
            const CPrezziAccessor& article = theApp.m_accPrices;
            Currency price = article.PREZZO;
            AdjustPrice(price);
            line.price = price;
            line.values = {article.VALOREA, article.VALOREB, article.VALOREC};
            line.description = PrintTextOr(article.IDDESCRDB, article.DESCRIZIONE);
            if (article.IDDESCRDB < 1) {
                line.textFlag = -1;
                line.descriptionText = -1;
            } else {
                line.descriptionText = qint32(article.IDDESCRDB);
            }
        }
    }
}

void CBaseSect::ComputePrice(Currency& total)
{
    total = Currency();
    m_price.hasOwnLines = true;
    if (IsComplete()) {
        AddHinges();
        BuildPriceItems();
        if (!AddLineAmounts(m_price.lines, total) || !AddLineAmounts(m_price.accessoryLines, total))
            total = kNoPrice;
    }
    m_price.total = total;
}

void CBaseSect::SelectDoorHardware()
{
    // 99: the unit's part from the split on, the whole unit when it has one part
    const SectionUnit& offer = Offer();
    const double height = offer.GetHeight(99);
    if (height <= 1000.0) {
        m_casing.door.handleCount = 1;
        m_casing.door.hingeCount = 2;
    } else if (height <= 1600.0) {
        m_casing.door.handleCount = 2;
        m_casing.door.hingeCount = 2;
    } else {
        m_casing.door.handleCount = 3;
        m_casing.door.hingeCount = 3;
    }
    if (offer.Unit().m_nPanelThicknessCode == 1)
        m_casing.door.handleCode = QStringLiteral("MAN35");
    else if (offer.Unit().m_nPanelThicknessCode == 2)
        m_casing.door.handleCode = QStringLiteral("MAN50");
}

void CBaseSect::AddHinges()
{
    m_price.accessoryLines.clear();
    if (m_accessories.choices.isEmpty() && !m_casing.door.hasHandles && !m_casing.door.hasHinges && m_price.sheetMetal.isEmpty())
        return;
    if (m_casing.door.hasHandles || m_casing.door.hasHinges)
        SelectDoorHardware();

    // The choice map is walked in ascending kind, the order in which the section saves it.
    QStringList codes;
    for (const CAccessorioInfo& choice : std::as_const(m_accessories.choices)) {
        if (IsArticlePriceCode(choice.priceCode))
            codes.append(choice.priceCode);
    }
    const qsizetype firstPieceLine = codes.size();
    bool anyPiece = false;
    for (CQuotaLamiera& piece : m_price.sheetMetal) {
        if (piece.kind == 2)
            continue;
        // a condition that cannot be evaluated (-999) counts the piece in
        piece.included = piece.condition.isEmpty() || EvaluateFormula(piece.condition) != 0.0;
        if (!piece.included)
            continue;
        anyPiece = true;
        if (IsFormulaPriceCode(piece.priceCode)) {
            QString code;
            GetTableCondition(code, piece.priceCode.mid(1));
            codes.append(code);
        } else {
            codes.append(piece.priceCode);
        }
    }
    if (m_casing.door.hasHandles)
        codes.append(m_casing.door.handleCode);
    if (m_casing.door.hasHinges)
        codes.append(kHingeCode);

    if (!codes.isEmpty()) {
        m_price.accessoryLines.resize(codes.size());
        LookupPriceCodes(codes, true);
    }

    if (anyPiece) {
        qsizetype line = firstPieceLine;
        for (CQuotaLamiera& piece : m_price.sheetMetal) {
            if (piece.kind == 2 || !piece.included)
                continue;
            priceInfo& pieceLine = m_price.accessoryLines[line++];
            pieceLine.quantity = piece.quantity;
            piece.description = pieceLine.description;
            piece.price = ScaleCurrency(piece.quantity, pieceLine.price);
            piece.weight = pieceLine.values[0] > 0.0 ? piece.quantity * pieceLine.values[0] : 0.0;
        }
    }

    qsizetype doorLine = m_price.accessoryLines.size() - 1;
    for (const CAccessorioInfo& choice : std::as_const(m_accessories.choices)) {
        if (!IsFormulaPriceCode(choice.priceCode))
            continue;
        priceInfo formulaLine;
        // a formula error (-999) becomes the line's price, which leaves the section unpriced
        formulaLine.price = DoubleToCurrency(EvaluateFormula(choice.priceCode));
        formulaLine.description = m_strDescription;
        // The value's further number stands for its quantity; no catalogue column fills it yet,
        // so these lines count once.
        const int number = m_accessories.values.value(choice.value).number;
        formulaLine.quantity = number > 0 ? number : 1.0;
        m_price.accessoryLines.append(formulaLine);
    }

    if (m_casing.door.hasHinges)
        m_price.accessoryLines[doorLine--].quantity = m_casing.door.hingeCount;
    if (m_casing.door.hasHandles)
        m_price.accessoryLines[doorLine].quantity = m_casing.door.handleCount;
}
