#pragma once

class CompleteOfferChoices;

// Asks the user what a complete offer's print holds.
class CompleteOfferPrompt
{
public:
    virtual ~CompleteOfferPrompt() = default;

    // True when the user confirmed, the choices then applied to their offer; false on Cancel.
    virtual bool AskCompleteOffer(CompleteOfferChoices& choices) = 0;
};
