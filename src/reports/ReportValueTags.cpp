// The value tags of the report pages and of the drawing's title block: "/v<n>" answered from the
// offer header, the loaded unit and its sections, the summary rows of a complete offer, the
// glossary and extra price lines, the unit's sound spectrum and the program's settings.
//
// The names the tags read, beside the names the report templates were written with:
//   confirmation number          m_strHeaderLines[0]; order texts 2 to 5 are m_strHeaderLines[1..4]
//   unit code (sigla)            m_strModelCode
//   gas velocity (Velgas)        m_dFaceVelocity
//   first stored number          m_nHeaderAux1
//   count of the cip records     m_arrJunctions
//   second volume value          m_dOfferTransportFactor (the packing volume note)
//   transport of a summary row   cip1::m_curTransportCost, the unit's own, as its price holds it
//   supply / return SFP limit    the limits of the 2016 and 2018 tiers: CheckEcodesignTier1 / 2
//   packing kind                 m_reportValues.deliveryTerms
//   technical room length        GetTechnicalCompartmentLength
//   available pressure (Utile)   CVentMandata::staticautile
#include "reports/ReportValueTags.h"

#include "air/UnitFactors.h"
#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "app/CatalogueTables.h"
#include "app/Currencies.h"
#include "app/FirmDetails.h"
#include "app/InterfaceText.h"
#include "offer/EcodesignFigures.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "platform/values/NumberHelpers.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/fans/CVentMandata.h"
#include "sections/recovery/CRecupStaticoSect.h"

namespace {

using AttenuationRow = std::array<double, 10>;  // key, section id, then the eight bands
constexpr std::size_t kFirstBandColumn = 2;
constexpr double kAWeightingKey = 98.0;
// "The attenuation table has no row for the A-weighting ..."
constexpr int kTextMissingAttenuationRow = 1200040;

// what a technical room adds to the unit width, mm
constexpr int kTechnicalRoomWidth = 600;
// a first section this long lets a companion module travel with its module; this high, the
// module after the companion too
constexpr double kLongShippingSection = 2400.0;
constexpr double kHighShippingSection = 2600.0;
// fan accessories of the base frame text
constexpr int kFanFeetKind = 57;
constexpr int kFanFeetNone = 160;
constexpr int kFanPlinthKind = 56;
constexpr int kFanPlinth = 157;
constexpr int kDeliveryTermsPacked = 2;  // "packing kind 2"
// whether the unit meets an ecodesign tier, and why not
constexpr int kTextMeetsTier1 = 911088;
constexpr int kTextMeetsTier2 = 911188;
constexpr int kTextMissesTier1 = 911090;
constexpr int kTextMissesTier2 = 911190;
constexpr int kTextRecoveryBelowMinimum = 911092;
// the commercial terms a new offer starts with
constexpr int kDefaultValidityText = 25060;
constexpr int kDefaultWarrantyText = 25070;
constexpr int kDefaultTransportText = 25080;
constexpr int kDefaultDeliveryText = 25090;
constexpr int kDefaultPaymentText = 25100;
const QString kItalian = QStringLiteral("Italiano");
const QString kEuro = QStringLiteral("€");
// "The offer's totals are given below, one for each currency."
constexpr int kTextTotalsByCurrency = 993400;
// "Transport, included in the price: %1" and "Transport of all units, included in the totals: %1"
constexpr int kTextUnitTransportIncluded = 994310;
constexpr int kTextOfferTransportIncluded = 994311;

// "64.6 %"
QString FormatPercent(double value)
{
    return QString::asprintf("%.1f %%", value);
}

QString FormatWhole(double value)
{
    return QString::asprintf("%.0f", value);
}

// "%.2f" of the value rounded to two decimals
QString FormatTwoDecimals(double value)
{
    return QString::asprintf("%.2f", RoundToDecimals(value, 2));
}

// symbol and amount, "%s %s"
QString SymbolAndAmount(const QString& symbol, Currency amount)
{
    return symbol + u' ' + FormatCurrency(amount);
}

// the currencies whose total is above zero, in their order
QList<CurrencyTotals::Total> AboveZero(const CurrencyTotals& totals)
{
    QList<CurrencyTotals::Total> above;
    for (const CurrencyTotals::Total& total : totals.Totals()) {
        if (total.amount > Currency())
            above.append(total);
    }
    return above;
}

QString Replaced(QString text, const QString& placeholder, const QString& value)
{
    return text.replace(placeholder, value);
}

// The A-weighting row of the attenuation table; the table's first row where it has none.
const AttenuationRow* FindAWeightingRow()
{
    for (const AttenuationRow& row : g_SectionAttenuation) {
        if (row[0] == kAWeightingKey)
            return &row;
    }
    return nullptr;
}

// A companion module travels with the module before it.
bool IsCompanion(const infoPannelliSezione& module)
{
    return module.slot != 0;
}

bool HasCode(int code, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

QString ReportValueTags::Text(int tag)
{
    using Group = std::optional<QString> (ReportValueTags::*)(int);
    for (const Group group : {&ReportValueTags::HeaderText, &ReportValueTags::ConfirmationText,
                              &ReportValueTags::UnitSizeText, &ReportValueTags::ConstructionText,
                              &ReportValueTags::PriceText, &ReportValueTags::ShippingText,
                              &ReportValueTags::SummaryText, &ReportValueTags::SoundText,
                              &ReportValueTags::EcodesignText}) {
        if (std::optional<QString> text = (this->*group)(tag))
            return *text;
    }
    return {};
}

QString ReportValueTags::T(int number) const
{
    QString text;
    return o.GetLanguageText(0, number, text);
}

bool ReportValueTags::Confirmed() const
{
    return !o.Header().m_strHeaderLines[0].isEmpty();
}

bool ReportValueTags::HoldsSection(std::initializer_list<int> codes) const
{
    for (int i = 0; i < o.GetSectionCount(); ++i) {
        if (HasCode(o.GetSection(i)->GetTypeCode(), codes))
            return true;
    }
    return false;
}

CVentMandata* ReportValueTags::FindFan(bool returnFan) const
{
    for (int i = 0; i < o.GetSectionCount(); ++i) {
        auto* fan = dynamic_cast<CVentMandata*>(o.GetSection(i));
        if (fan && fan->IsReturnFan() == returnFan)
            return fan;
    }
    return nullptr;
}

bool ReportValueTags::HasSecondPart() const
{
    return o.Unit().m_nSplitIndex >= 0 && o.GetSection(o.Unit().m_nSplitIndex);
}

QString ReportValueTags::CurrencySymbol(qint32 currency)
{
    QHash<qint32, QString>& symbols = m_currencySymbols;
    if (const auto known = symbols.constFind(currency); known != symbols.cend())
        return *known;
    return *symbols.insert(currency, ::CurrencySymbol(currency));
}

QString ReportValueTags::TotalsText(const QList<CurrencyTotals::Total>& totals,
                                    const std::function<Currency(Currency)>& amountOf)
{
    QStringList lines;
    for (const CurrencyTotals::Total& total : totals)
        lines.append(SymbolAndAmount(CurrencySymbol(total.currency), amountOf(total.amount)));
    return lines.join(u'\n');
}

// --- The offer header, the firm and the program ------------------------------------------------

QString ReportValueTags::ContactLine() const
{
    const FirmDetails firm = FirmDetails::Read(platform::profile());
    // a field the settings leave empty goes with its label and separator
    const auto labelled = [this](int label, const QString& value) {
        return value.trimmed().isEmpty() ? QString() : T(label) + u':' + value;
    };
    return JoinNonEmpty({g_UserName, g_UserEMail, firm.name, labelled(29620, firm.telephone), firm.web,
                         labelled(29640, firm.mobile)},
                        QStringLiteral(" - "));
}

std::optional<QString> ReportValueTags::HeaderText(int tag)
{
    if (tag >= 34 && tag <= 37)
        return Confirmed() ? o.Header().m_strHeaderLines[std::size_t(tag - 33)] : QString();
    if (tag >= 100 && tag <= 117)
        return o.Row().m_arrTexts.value(tag - 100);
    switch (tag) {
    case 1: return Confirmed() ? o.Header().m_strHeaderLines[0] : o.Header().m_strOfferNumber;
    case 2: return o.Header().m_dtOffer.date().toString(QStringLiteral("dd-MM-yyyy"));
    case 3: return ContactLine();
    case 4: return o.Header().m_strCustomerRef;
    case 5: return o.Unit().m_strReference;
    case 6: return o.Header().m_strLocality;
    case 7: return o.Header().m_strCustomer;
    case 24: return Confirmed() ? QString() : TermText(o.Header().m_strValidity, kDefaultValidityText);
    case 25: return TermText(o.Header().m_strTransport, kDefaultTransportText);
    case 26: return TermText(o.Header().m_strDelivery, kDefaultDeliveryText);
    case 27: return TermText(o.Header().m_strPayment, kDefaultPaymentText);
    case 28: return o.Header().m_strNotes;
    case 151: return QString::asprintf("%.1f", double(o.Header().m_nHeaderAux1));
    case 332: return platform::profile().readText(QStringLiteral("Settings"), QStringLiteral("Version")) + u'-';
    case 701: return o.Header().m_strAttention;
    case 1001: return QString::number(o.m_reportValues.moduleNumber);
    case 1002: return FormatWhole(RoundToDecimals(o.m_reportValues.moduleWeight, 0));
    case 1003: return QString::number(TruncateToInt32(o.m_reportValues.moduleLength + 2 * o.GetProfileSize()));
    case 2901: return g_UserName;
    case 2902: return FirmDetails::Read(platform::profile()).name;
    case 3056: return g_UserName + QStringLiteral(" - ") + g_UserEMail;
    case 28065: return TermText(o.Header().m_strWarranty, kDefaultWarrantyText);
    default: return std::nullopt;
    }
}

QString ReportValueTags::TermText(const QString& stored, int defaultText)
{
    auto known = m_defaultTerms.constFind(defaultText);
    if (known == m_defaultTerms.cend()) {
        QStringList texts;
        CDBCmdBase& session = appSessions().m_dbLanguage;
        CRowset languages;
        if (session.query(QStringLiteral("SELECT DESCR FROM LINGUAGGI ORDER BY IDLANG"), {}, languages)) {
            for (bool row = languages.moveFirst(); row; row = languages.moveNext()) {
                // a language names a table: only one that exists reaches the statement
                const QString language = languages.text(1);
                CRowset text;
                if (session.tableExists(language)
                    && session.query(QStringLiteral("SELECT DESCR FROM %1 WHERE IDDESCR = ?").arg(CDBCmdBase::quoteIdentifier(language)),
                                     {defaultText}, text)
                    && text.moveFirst() && !text.text(1).trimmed().isEmpty())
                    texts.append(text.text(1).trimmed());
            }
        }
        known = m_defaultTerms.insert(defaultText, texts);
    }
    return known->contains(stored.trimmed()) ? T(defaultText) : stored;
}

// Wording that changes once the offer is confirmed as an order.
std::optional<QString> ReportValueTags::ConfirmationText(int tag)
{
    const bool confirmed = Confirmed();
    switch (tag) {
    case 27053:
    case 27054: return confirmed ? T(tag) : QString();
    case 27070: return confirmed ? QString() : T(tag);
    case 27095:
    case 27100:
    case 27110:
    case 102720:
    case 102722: return T(confirmed ? tag + 5 : tag);
    case 29001: {
        const qsizetype totals = AboveZero(o.m_reportValues.offerTotals).size();
        return T(totals > 1 ? kTextTotalsByCurrency : totals == 1 ? 167150 : 167160);
    }
    case 90000: return T(confirmed ? 27052 : 90000);
    case 90001: return confirmed ? T(90000) : QString();
    case 90002: return confirmed ? o.Header().m_strOfferNumber : QString();
    case 167120: return o.m_reportValues.offerTotals.AnyAboveZero() ? T(tag) : QString();
    default: return std::nullopt;
    }
}

// --- The unit's sizes --------------------------------------------------------------------------

// m3/s of the part that holds position 99 (supply) or the first section (return), the parts'
// roles exchanged with inverted supply; "//" where the first section's part is asked of a unit
// without a second part.
QString ReportValueTags::AirFlowText(bool supply) const
{
    const bool wholeUnitPart = supply != bool(o.Unit().m_bSwapParts);
    if (!wholeUnitPart && !HasSecondPart())
        return QStringLiteral("//");
    const double flowM3h = o.GetPartValue(2, wholeUnitPart ? 99 : -2);
    // a second part that takes no air, as a mixing box's of a supply unit, has no flow to print
    if (!wholeUnitPart && flowM3h <= 0.0)
        return QStringLiteral("//");
    return FormatTwoDecimals(flowM3h / kSecondsPerHour);
}

QString ReportValueTags::AvailablePressureText(bool supply) const
{
    const CVentMandata* fan = FindFan(supply == bool(o.Unit().m_bSwapParts));
    if (!fan || fan->staticautile == 0.0)
        return QStringLiteral("//");
    return FormatWhole(fan->staticautile);
}

QString ReportValueTags::WidthText() const
{
    QString extension;
    if (const auto* plate = dynamic_cast<const CRecupStaticoSect*>(o.GetSection(o.Unit().m_nSplitIndex));
        plate && o.Unit().m_nSplitIndex >= 0) {
        if (const int length = plate->GetExtensionLength(-1); length > 0)
            extension = QString::asprintf("+%d EXT", length);
    }
    QString text = FormatWhole(o.GetWidthPlusPanel(99)) + extension;
    if (o.Unit().m_nTechCompartment != 0)
        text += QString::asprintf("+%d", kTechnicalRoomWidth);
    for (int i = 0; i < o.GetSectionCount(); ++i) {
        CBaseSect* wheel = o.GetSection(i);
        if (wheel->GetTypeCode() != SectionType::RotaryRecovery)
            continue;
        const double width = i < o.Unit().m_nSplitIndex ? o.Unit().m_dReturnWidth : o.Unit().m_dWidth;
        text += QString::asprintf("/%d", TruncateToInt32(width + wheel->GetSideExtra2() + o.PanelThicknessFromCode(-1)));
        break;
    }
    return text;
}

QString ReportValueTags::BaseFrameText()
{
    const QString height = FormatWhole(o.ComputeUnitHeight());
    const QString frameHeight = QString::number(o.GetBaseFrameHeight());
    QString text;
    switch (o.Unit().m_nBaseType) {
    case 1: text = Replaced(T(90136), QStringLiteral("(V1)"), height); break;
    case 2:
        text = Replaced(Replaced(T(90137), QStringLiteral("(V1)"), height), QStringLiteral("(V2)"), frameHeight);
        break;
    default:
        // the unit's own base frame, as the size selection and the drawing give it, on its feet
        text = Replaced(Replaced(Replaced(T(90135), QStringLiteral("(V1)"), height), QStringLiteral("(V2)"), frameHeight),
                        QStringLiteral("(V3)"), QStringLiteral("50-100"));
        break;
    }
    bool feet = false;
    bool plinth = false;
    for (int i = 0; i < o.GetSectionCount(); ++i) {
        const CBaseSect* section = o.GetSection(i);
        if (section->GetTypeCode() != SectionType::Fan)
            continue;
        const int feetValue = section->GetAccessoryValue(kFanFeetKind);
        feet = feet || (feetValue != -1 && feetValue != kFanFeetNone);
        plinth = plinth || section->GetAccessoryValue(kFanPlinthKind) == kFanPlinth;
    }
    QString fanExtras;
    if (feet)
        fanExtras += QStringLiteral("+ %1 235 mm ").arg(T(70200));
    if (plinth)
        fanExtras += QStringLiteral("+ %1 150 mm").arg(T(80490));
    return Replaced(text, QStringLiteral("(V4)"), fanExtras);
}

std::optional<QString> ReportValueTags::UnitSizeText(int tag)
{
    switch (tag) {
    case 8: {
        QString code = o.BuildUnitCode(99);
        if (code.endsWith(u'-')) {
            const QString suffix = ThicknessSuffix(o);
            code += suffix.at(1);
            // the model code completed, so that the next code is built from it whole
            o.EditUnit().m_strModelCode += suffix.at(1);
        }
        return T(90080) + u' ' + code;
    }
    case 9: return AirFlowText(true);
    case 10: return AirFlowText(false);
    case 11: return AvailablePressureText(true);
    case 12: return AvailablePressureText(false);
    case 13: return QString::asprintf(" %.0f", o.Figures().m_dUnitLength);
    case 14: return WidthText();
    case 15: return BaseFrameText();
    case 16: return FormatWhole(o.Figures().m_dUnitWeight);
    case 23:
        return o.Unit().m_nTechCompartment == 0
                   ? QString()
                   : T(90440) + QString::asprintf(" L=%d mm", o.GetTechnicalCompartmentLength());
    case 125: return QString::asprintf("%.2f", o.Unit().m_dFaceVelocity);
    default: return std::nullopt;
    }
}

// --- Construction ------------------------------------------------------------------------------

std::optional<QString> ReportValueTags::ConstructionText(int tag)
{
    // texts of the sheet materials by code
    const auto material = [this](int code) {
        switch (code) {
        case 1: return T(90390);
        case 2: return T(90370);
        case 3: return T(90380);
        case 4: return T(90360);
        case 5: return T(90400);
        case 7: return T(90382);
        default: return QString();
        }
    };
    switch (tag) {
    case 17:
        switch (o.Unit().m_nProfileSeries) {
        case 1: return QStringLiteral("40 ");
        case 2: return QStringLiteral("50 ");
        default: return QStringLiteral(" ");
        }
    case 18: return T(o.Unit().m_nInsulation == 1 ? 26120 : 26130);
    case 19:
        switch (o.Unit().m_nConstruction) {
        case 1: return T(99100);
        case 2: return T(99110);
        case 3: return T(99120);
        case 6: return T(99130);
        default: return QString();
        }
    case 20:
        return o.Unit().m_nPanelThicknessCode == 1 ? QStringLiteral("23")
               : o.Unit().m_nPanelThicknessCode == 2 ? QStringLiteral("50")
                                               : QString();
    case 21: return material(o.Unit().m_nInnerMaterial);
    case 22: return material(o.Unit().m_nOuterMaterial);
    case 30: return T(o.Unit().m_nInspectionSide == 1 ? 26380 : 26390);
    case 31: return T(o.Unit().m_nConnectionSide == 1 ? 26380 : 26390);
    case 118: return o.Unit().m_nBaseType == 2 ? T(91062) : o.Unit().m_nBaseType == 3 ? T(91063) : QString();
    case 298:
        switch (o.Unit().m_nScrews) {
        case 1: return T(101190);
        case 2: return T(101180);
        case 3: return T(101170);
        default: return QString();
        }
    case 299: return T(o.Unit().m_nExecution == 1 ? 102590 : o.Unit().m_nExecution == 2 ? 102605 : 102600);
    case 400:
        if (!HoldsSection({SectionType::MixingChamber, SectionType::TwoDamperChamber, SectionType::ThreeDamperChamber,
                           SectionType::PlateRecovery, SectionType::RotaryRecovery})
            || o.Unit().m_nDamperMaterial < 1 || o.Unit().m_nDamperMaterial > 5)
            return QString();
        return T(166000 + 10 * (o.Unit().m_nDamperMaterial - 1));
    case 401:
        if (!HoldsSection({SectionType::DirectExpansionCoil, SectionType::CoolingWaterCoil, SectionType::MultiZone,
                           SectionType::SteamHumidifier, SectionType::PackHumidifier, SectionType::NozzleHumidifier,
                           SectionType::PlateRecovery, SectionType::RotaryRecovery, SectionType::RunAroundCoil})
            || o.Unit().m_nDrainPanMaterial < 1 || o.Unit().m_nDrainPanMaterial > 3)
            return QString();
        return T(166050 + 10 * (o.Unit().m_nDrainPanMaterial - 1));
    case 402: return T(o.Unit().m_nExecution == 1 ? 90777 : o.Unit().m_nExecution == 2 ? 90778 : 90776);
    default: return std::nullopt;
    }
}

// --- The unit's price and its commercial lines ------------------------------------------------

std::optional<QString> ReportValueTags::PriceText(int tag)
{
    if (tag >= 301 && tag <= 317)
        return ExtraPriceText(o, tag - 301);
    const bool italian = g_LanguageName == kItalian;
    const bool packed = o.m_reportValues.deliveryTerms == kDeliveryTermsPacked;
    switch (tag) {
    case 29:
        if (!o.Header().m_bPrintPrice)
            return QString();
        return SymbolAndAmount(CurrencySymbol(o.Unit().m_nIdCurrency), o.Figures().m_curUnitPrice) + u' ' + T(102570);
    case 32: return T(102410) + QStringLiteral(" 1.0");
    case 33:
    case 511:
        if (!o.Header().m_bPrintPrice)
            return QString();
        return T(o.Unit().m_dDiscount + o.Unit().m_dDiscount1 + o.Unit().m_dDiscount2 > 0.0 ? 90775 : 90770);
    case 291:
        // the unit's own transport, as its price holds it
        if (!o.Header().m_bPrintPrice || !italian || !packed || o.Figures().m_curTransportCost <= Currency())
            return QString();
        return SymbolAndAmount(kEuro, o.Figures().m_curTransportCost);
    case 300: return o.Lines().m_arrExtraPrices.isEmpty() ? QString() : T(102370);
    case 318: return o.Unit().m_nPacking != 0 ? T(104050) : QString();
    case 331:
        if (!italian || o.Figures().m_dOfferTransportFactor <= 0.0)
            return QString();
        return Replaced(Replaced(T(104040), QStringLiteral("(V1)"), QString::asprintf("%.1f", o.Figures().m_dOfferTransportFactor)),
                        QStringLiteral("(V2)"), T(packed ? 17260 : 17250));
    default: return std::nullopt;
    }
}

// --- Shipping sections: the casing modules as they travel --------------------------------------

// The module that opens the shipping section of that row (0 the first): the row-th module that is
// no companion; past the last module when there are fewer. A row's weight and length name the same
// section whichever of its tags the report reads first.
qsizetype ReportValueTags::ShippingSectionStart(int row) const
{
    const QList<infoPannelliSezione>& modules = o.UnitCasing().m_arrModulePanels;
    qsizetype index = 0;
    for (int section = 0;; ++section) {
        while (index < modules.size() && IsCompanion(modules[index]))
            ++index;
        if (section == row || index >= modules.size())
            return index;
        ++index;
    }
}

QString ReportValueTags::ShippingWeight(int row) const
{
    const QList<infoPannelliSezione>& modules = o.UnitCasing().m_arrModulePanels;
    qsizetype index = ShippingSectionStart(row);
    if (index >= modules.size())
        return QString();
    double weight = modules[index].weight;
    for (++index; index < modules.size() && IsCompanion(modules[index]); ++index)
        weight += modules[index].weight;
    return QString::asprintf("%.0f kg", weight);
}

QString ReportValueTags::ShippingLength(int row) const
{
    const QList<infoPannelliSezione>& modules = o.UnitCasing().m_arrModulePanels;
    const qsizetype index = ShippingSectionStart(row);
    if (index >= modules.size())
        return QString();
    const infoPannelliSezione& module = modules[index];
    const double profiles = 2.0 * o.GetProfileSize();
    double length = module.length;
    CBaseSect* first = module.sections.value(0);
    if (index + 1 < modules.size() && IsCompanion(modules[index + 1]) && first
        && first->GetLength() >= kLongShippingSection) {
        const int along = first->GetHeight() >= kHighShippingSection ? 2 : 1;
        if (index + along < modules.size())
            length += modules[index + along].length;
    }
    return QString::asprintf("%.0f mm", length + profiles);
}

std::optional<QString> ReportValueTags::ShippingText(int tag)
{
    const qsizetype count = o.Lines().m_arrJunctions.size();
    if (tag >= 200 && tag <= 207)
        return count < tag - 200 ? QString() : QStringLiteral("%1 %2").arg(T(90998)).arg(tag - 199);
    if (tag >= 210 && tag <= 217) {
        if (count < tag - 210)
            return QString();
        if (count == 0) {
            double weight = 0.0;
            for (const infoPannelliSezione& module : o.UnitCasing().m_arrModulePanels)
                weight += module.weight;
            return QString::asprintf("%.0f kg", weight);
        }
        return ShippingWeight(tag - 210);
    }
    if (tag >= 220 && tag <= 227) {
        if (count < tag - 220)
            return QString();
        if (count == 0)
            return QString::asprintf("%d mm", TruncateToInt32(o.Figures().m_dUnitLength));
        return ShippingLength(tag - 220);
    }
    return std::nullopt;
}

// --- Summary rows of a complete offer and glossary lines --------------------------------------

std::optional<QString> ReportValueTags::SummaryText(int tag)
{
    if (!(tag >= 512 && tag <= 521) && !HasCode(tag, {5160, 5180, 600, 601, 611}))
        return std::nullopt;
    const QList<cip1>& rows = o.Lines().m_arrPriceLines;
    const qint32 current = o.m_reportValues.summaryRow;
    const bool hasRow = current >= 0 && current < rows.size();
    const cip1 row = hasRow ? rows[current] : cip1();
    CurrencyTotals totals;
    Currency transport;
    int count = 0;
    for (const cip1& r : rows) {
        totals.Add(r.m_nIdCurrency, r.m_curPrice * r.m_nCount);
        transport += r.m_curTransportCost * r.m_nCount;
        count += r.m_nCount;
    }
    // a summary without a priced row still prints its zero, in the loaded unit's currency
    QList<CurrencyTotals::Total> sums = AboveZero(totals);
    if (sums.isEmpty())
        sums.append({o.Unit().m_nIdCurrency, Currency()});
    const auto vat = [](Currency total) { return ScaleCurrency(VatFactor(), total); };
    const przgloss line = o.Lines().m_arrGlossaryLines.value(o.m_reportValues.glossaryLine);
    const bool hasLine = o.m_reportValues.glossaryLine >= 0 && o.m_reportValues.glossaryLine < o.Lines().m_arrGlossaryLines.size();

    switch (tag) {
    case 512: return hasRow ? row.m_strReference : QString();
    case 513: return hasRow ? row.m_strCode : QString();
    // outside the summary (a unit's cover) the quantity of the unit printed
    case 514: return QString::number(hasRow ? row.m_nCount : o.Unit().m_nUnitCount);
    case 515: {
        if (!hasRow || !o.Header().m_bPrintPrice)
            return QString();
        // The row holds the unit's price, already net of that unit's discounts; the discounts of
        // the unit loaded now are another unit's. In the row's own currency, as tag 516 beside it.
        return SymbolAndAmount(CurrencySymbol(row.m_nIdCurrency), row.m_curPrice);
    }
    case 516:
        if (!hasRow || !o.Header().m_bPrintPrice)
            return QString();
        return SymbolAndAmount(CurrencySymbol(row.m_nIdCurrency), row.m_curPrice * row.m_nCount);
    case 517: return QString::number(count);
    case 518: return TotalsText(sums, [](Currency total) { return total; });
    case 519: return TotalsText(sums, vat);
    case 520: return TotalsText(sums, [&vat](Currency total) { return total + vat(total); });
    case 521: return TotalsText(AboveZero(o.m_reportValues.offerTotals), [](Currency total) { return total; });
    // each unit's own transport, for every unit of the row: a note, since the price holds it and no
    // total may add it again
    case 5160:
        if (!hasRow || row.m_curTransportCost <= Currency())
            return QString();
        return T(kTextUnitTransportIncluded).arg(SymbolAndAmount(kEuro, row.m_curTransportCost * row.m_nCount));
    case 5180:
        return transport > Currency() ? T(kTextOfferTransportIncluded).arg(SymbolAndAmount(kEuro, transport)) : QString();
    case 600: return hasLine ? line.GLOSSARIO : QString();
    case 601: return hasLine ? line.DESCR : QString();
    case 611: return hasLine ? QString::asprintf("(n°%d)", int(line.NUMERO)) : QString();
    default: return std::nullopt;
    }
}

// --- Sound ------------------------------------------------------------------------------------

// Bands of blocks A to E (631 to 670), their linear totals (671 to 675), and the same A-weighted
// (731 to 775). Inverted supply exchanges the supply blocks with the return blocks.
QString ReportValueTags::SoundValue(int tag, bool aWeighted) const
{
    constexpr int kBands = 8;
    constexpr int kBlocks = 5;
    const int offset = tag - (aWeighted ? 731 : 631);
    const bool total = offset >= kBlocks * kBands;
    int block = total ? offset - kBlocks * kBands : offset / kBands;
    const int band = total ? 0 : offset % kBands;
    if (o.Unit().m_bSwapParts && block < 4)
        block = (block + 2) % 4;

    const std::size_t at = std::size_t(block) * COffer::kSoundBlockSize;
    double value = 0.0;
    if (total) {
        value = o.Figures().m_dSoundSpectrum[at + (aWeighted ? COffer::kAWeightedTotal : COffer::kLinearTotal)];
    } else {
        value = o.Figures().m_dSoundSpectrum[at + std::size_t(band)];
        // a band without sound (a unit without fans) stays silent once weighted: the
        // correction alone is no level
        if (aWeighted && value > 0.0) {
            const AttenuationRow* row = FindAWeightingRow();
            value -= (row ? *row : g_SectionAttenuation.front())[kFirstBandColumn + std::size_t(band)];
        }
    }
    value = RoundToDecimals(value, 1);
    return value > 0.0 ? FormatNumber(value, 1) : QString();
}

std::optional<QString> ReportValueTags::SoundText(int tag)
{
    if (tag >= 631 && tag <= 675)
        return SoundValue(tag, false);
    if (tag >= 731 && tag <= 775)
        return SoundValue(tag, true);
    return std::nullopt;
}

// --- Ecodesign --------------------------------------------------------------------------------

std::optional<QString> ReportValueTags::EcodesignText(int tag)
{
    const auto perFlow = [](double value) { return QString::asprintf("%.0f W/(m3/s)", value); };
    switch (tag) {
    case 569: {
        const double plain = RoundToDecimals(o.ComputeSpecificFanPower(0), 2);
        if (std::isnan(plain))
            return QString();
        if (HoldsSection({SectionType::ActivatedCarbonFilter, SectionType::PanelFilter, SectionType::BagFilter,
                          SectionType::PanelBagFilter, SectionType::RollFilter})) {
            const double weighted = RoundToDecimals(o.ComputeSpecificFanPower(1), 2);
            if (std::isnan(weighted))
                return QString();
            return QString::asprintf("%.2f (%s %.2f)", weighted, qUtf8Printable(T(167170)), plain);
        }
        return QString::asprintf("%.2f", plain);
    }
    case 9103: return QStringLiteral("%1;%2").arg(T(911101), T(o.HasHeatRecovery() ? 911103 : 911102));
    case 9107:
        if (!o.HasHeatRecovery())
            return QStringLiteral("-");
        CheckTier(0);
        return FormatPercent(o.Ecodesign().m_dRecoveryEfficiency);
    case 9110: {
        // the minimum efficiency each tier's check asks of the unit's own heat recovery
        if (!o.HasHeatRecovery())
            return QString();
        CheckTier(0);
        const double first = o.Ecodesign().m_dRecoveryMinimum;
        CheckTier(1);
        return FormatPercent(first) + QStringLiteral(" / ") + FormatPercent(o.Ecodesign().m_dRecoveryMinimum);
    }
    case 9104: {
        // the unit's figure, whatever the tiers make of it; "-" where the unit has none
        const double sfpInt = o.ComputeEcodesignValues();
        return sfpInt > 0.0 ? perFlow(sfpInt) : QStringLiteral("-");
    }
    case 91104:
    case 9105: {
        const int tier = tag == 91104 ? 0 : 1;
        CheckTier(tier);
        const double limit = tier == 0 ? o.Ecodesign().m_dSfpLimitTier1 : o.Ecodesign().m_dSfpLimitTier2;
        return limit > 0.0 ? perFlow(limit) : QStringLiteral("-");
    }
    case 9124: return TierVerdict(0);
    case 91124: return TierVerdict(1);
    default: return std::nullopt;
    }
}

bool ReportValueTags::CheckTier(int tier)
{
    return tier == 0 ? o.CheckEcodesignTier1() : o.CheckEcodesignTier2();
}

// Whether the unit meets the tier, and why not: a heat recovery below the tier's minimum
// efficiency, or an SFPint above the tier's limit. Nothing on SFPint for a unit without the figure.
QString ReportValueTags::TierVerdict(int tier)
{
    const bool met = CheckTier(tier);
    const EcodesignFigures& figures = o.Ecodesign();
    const QString year = tier == 0 ? QStringLiteral("2016") : QStringLiteral("2018");
    if (o.HasHeatRecovery()
        && (figures.m_dRecoveryEfficiency <= 0.0 || figures.m_dRecoveryEfficiency < figures.m_dRecoveryMinimum)) {
        QString text = T(kTextRecoveryBelowMinimum);
        text.replace(QStringLiteral("(V1)"), FormatPercent(figures.m_dRecoveryEfficiency));
        text.replace(QStringLiteral("(V2)"), FormatPercent(figures.m_dRecoveryMinimum));
        return text.replace(QStringLiteral("(V3)"), year);
    }
    // a verdict on SFPint stands beside an SFPint: a unit without the figure (-1: a supply fan
    // alone without a reference filter) prints "-" there and no verdict
    if (!(figures.m_dSfpInt > 0.0))
        return QString();
    if (met)
        return T(tier == 0 ? kTextMeetsTier1 : kTextMeetsTier2);
    return T(tier == 0 ? kTextMissesTier1 : kTextMissesTier2);
}

// --- The run ----------------------------------------------------------------------------------

void ReportValueTags::BeginRun()
{
    m_currencySymbols.clear();
    m_defaultTerms.clear();
    m_attenuationRowShown = false;
}

QString ReportValueTags::TagText(int start, const QString& cellText)
{
    // the A-weighting row is looked for before every tag, as the sound tags need it; without it
    // the first row serves, and the user hears of it once in the run
    if (!FindAWeightingRow() && !m_attenuationRowShown) {
        m_attenuationRowShown = true;
        platform::showMessage(InterfaceText(kTextMissingAttenuationRow));
    }
    return Text(StringToLong(cellText.mid(start + 2)));
}

QString ReportValueTags::ExtraPriceText(const COffer& offer, int index)
{
    return index >= 0 && index < offer.Lines().m_arrExtraPrices.size() ? offer.Lines().m_arrExtraPrices[index].DESCR : QString();
}

QString ReportValueTags::ThicknessSuffix(const COffer& offer)
{
    return offer.Unit().m_nPanelThicknessCode == 1 ? QStringLiteral("35") : QStringLiteral("50");
}
