#pragma once

#include <QString>
#include <functional>
#include <memory>

// A long operation of the model that keeps the user-interface thread (the Word specification of
// a unit) shows a wait window with a text and its progress, handles the waiting events between
// its steps and stops when the user cancels. The window side installs the factory of that
// window; without one nothing shows and nothing cancels.
class WaitIndicator
{
public:
    using Factory = std::function<std::unique_ptr<WaitIndicator>(const QString& text)>;

    // Installs the factory for the whole program and returns the previous one.
    static Factory SetFactory(Factory factory);
    // The wait window of an operation, null without a factory.
    static std::unique_ptr<WaitIndicator> Show(const QString& text);

    virtual ~WaitIndicator() = default;
    // share of the work done, 0 to 100
    virtual void SetProgress(int percent) = 0;
    // the line under the text: the part of the work in hand
    virtual void SetSecondLine(const QString& text) = 0;
    // Handles the waiting events; false once the user cancelled or the program is quitting.
    virtual bool Continue() = 0;
};
