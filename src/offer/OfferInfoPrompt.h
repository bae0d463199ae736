#pragma once

class OfferInfoChoices;

// Shows the offer information sheet over a set of choices; the save, print and preview commands
// ask through it, so that they run without windows where a test answers instead.
class OfferInfoPrompt
{
public:
    virtual ~OfferInfoPrompt() = default;

    // True when the user confirmed, the choices then applied to their offer; false when the user
    // cancelled, the offer left as it was.
    virtual bool AskOfferInfo(OfferInfoChoices& choices) = 0;
};
