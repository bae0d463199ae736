#pragma once

class QString;

// Asks the user the number of a new offer when it is first saved; the offer number dialog
// implements it, so the offer model needs no window.
class OfferNumberPrompt
{
public:
    virtual ~OfferNumberPrompt() = default;

    // Shows `number` as the initial text. True when the user accepts a number (never an empty
    // one), with `number` holding what was typed; false when the user cancels, with
    // `number` as it was.
    virtual bool AskOfferNumber(QString& number) = 0;
};
