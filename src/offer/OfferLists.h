#pragma once

#include <QStringList>
#include <QVariantList>

// The statement of a list of stored offers or units: its select, its conditions (joined by AND,
// with their bound values in order) and its order.
struct OfferListQuery
{
    QString select;
    QStringList conditions;
    QVariantList values;
    QString orderBy;

    // The statement with one more condition (none when empty) and, into values, what it binds.
    QString Statement(const QString& search, const QVariantList& searchValues, QVariantList& boundValues) const;
};

// A search typed over an offer list: a condition and its bound values; empty for none.
struct OfferListSearch
{
    QString condition;
    QVariantList values;
};

// The lists of the offer selection.
namespace offerlists {

// The offers of a user, newest number first (key, year, number, customer, reference, date);
// in template mode every template offer (key, year, customer).
OfferListQuery Offers(bool templateMode, const QString& user);
// The units of an offer in their places (key, place, reference, model, air flow in m3/s).
OfferListQuery UnitsOf(qint32 idOffer);

// The customers that start with the text, without regard to case.
OfferListSearch CustomerSearch(const QString& text);
// The offers of the year whose number starts with the text (blanks around either ignored).
OfferListSearch NumberSearch(int year, const QString& number);

} // namespace offerlists
