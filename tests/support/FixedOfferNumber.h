#pragma once

#include "offer/OfferNumberPrompt.h"

#include <QString>

#include <utility>

// The offer number prompt answered with one number, as a user types it and accepts.
class FixedOfferNumber : public OfferNumberPrompt
{
public:
    explicit FixedOfferNumber(QString number) : m_number(std::move(number)) {}
    bool AskOfferNumber(QString& number) override
    {
        number = m_number;
        return true;
    }

private:
    QString m_number;
};
