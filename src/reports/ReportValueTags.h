#pragma once

#include "offer/CurrencyTotals.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <initializer_list>
#include <optional>

class COffer;
class CVentMandata;

// The value tags "/v<n>" of the report pages and of the production drawing's title block, read
// from the offer header, its loaded unit and sections, what the report builder is printing
// (`COffer::ReportValues`), the glossary and extra price lines, the sound spectrum and the
// settings. One object is one run: the currency symbols it read are kept, and a missing
// A-weighting row of the attenuation table is told once.
class ReportValueTags
{
public:
    explicit ReportValueTags(COffer& offer) : o(offer) {}

    // A new run (the next unit's report): the currency symbols are read afresh and a missing
    // A-weighting row is told again, once.
    void BeginRun();
    // The text of the value tag "/v<n>" that begins at start in the cell text; empty for a tag
    // number the report does not know. Tag 8 completes the unit's code in the offer.
    QString TagText(int start, const QString& cellText);

    // "35" for panel thickness code 1, else "50"
    static QString ThicknessSuffix(const COffer& offer);
    // the description of the extra price line; empty when there is none
    static QString ExtraPriceText(const COffer& offer, int index);

private:
    // a tag group answers nothing for the tags it does not know
    QString Text(int tag);
    // text n of the print language
    QString T(int number) const;
    bool Confirmed() const;
    bool HoldsSection(std::initializer_list<int> codes) const;
    // the first fan section flagged (or not) as the return fan
    CVentMandata* FindFan(bool returnFan) const;
    bool HasSecondPart() const;
    QString CurrencySymbol(qint32 currency);
    // Symbol and amount of each currency's total, a line each: the page gives every line a row
    // of its own.
    QString TotalsText(const QList<CurrencyTotals::Total>& totals, const std::function<Currency(Currency)>& amountOf);

    std::optional<QString> HeaderText(int tag);
    std::optional<QString> ConfirmationText(int tag);
    std::optional<QString> UnitSizeText(int tag);
    std::optional<QString> ConstructionText(int tag);
    std::optional<QString> PriceText(int tag);
    std::optional<QString> ShippingText(int tag);
    std::optional<QString> SummaryText(int tag);
    std::optional<QString> SoundText(int tag);
    std::optional<QString> EcodesignText(int tag);

    // A commercial term as stored, or the print language's wording of the default term when the
    // offer holds that default in any language (a new offer's terms are its interface language's).
    QString TermText(const QString& stored, int defaultText);
    QString ContactLine() const;
    QString AirFlowText(bool supply) const;
    QString AvailablePressureText(bool supply) const;
    QString WidthText() const;
    QString BaseFrameText();
    qsizetype ShippingSectionStart(int row) const;
    QString ShippingWeight(int row) const;
    QString ShippingLength(int row) const;
    QString SoundValue(int tag, bool aWeighted) const;
    // the ecodesign tier check, 0 (2016) or 1 (2018); its figures stay in the offer
    bool CheckTier(int tier);
    QString TierVerdict(int tier);

    COffer& o;
    QHash<qint32, QString> m_currencySymbols;
    QHash<int, QStringList> m_defaultTerms;  // a default term's text in every language
    bool m_attenuationRowShown = false;
};
