#pragma once

class QString;

// Where a long operation of the model (saving an offer, saving a unit template) reports its
// steps; the status bar's progress bar implements it, so the model needs no window.
class ProgressIndicator
{
public:
    virtual ~ProgressIndicator() = default;

    // False when there is no bar to show the progress on.
    virtual bool SetRangeAndStep(int lower, int upper, int step) = 0;
    virtual void SetStep(int step) = 0;
    virtual void StepIt() = 0;
    virtual void SetText(const QString& text) = 0;
};
