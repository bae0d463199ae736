#pragma once

#include <QString>

// A long operation on a grid (sorting, say) shows a wait cursor and a status text while it runs,
// and the user may cancel it. The main window installs the indicator that shows the text and
// tells whether the user asked to cancel; without one the text goes nowhere and nothing cancels.
// The status text is cleared when the operation ends, unless it was cancelled.
class GridLongOperation
{
public:
    class Indicator
    {
    public:
        virtual ~Indicator() = default;
        virtual void ShowStatusText(const QString& text) = 0;
        virtual bool IsCancelRequested() = 0;
    };
    // returns the previous indicator; null removes it
    static Indicator* SetIndicator(Indicator* indicator);

    GridLongOperation();
    ~GridLongOperation();
    GridLongOperation(const GridLongOperation&) = delete;
    GridLongOperation& operator=(const GridLongOperation&) = delete;

    void SetStatusText(const QString& text);
    // false once the user asked to cancel the operation
    bool DoMessages();

private:
    bool m_cancelled = false;
};
