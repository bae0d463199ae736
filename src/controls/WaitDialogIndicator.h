#pragma once

#include "platform/messages/WaitIndicator.h"

class CWaitDialog;

// The wait window of the model's long operations: a wait dialog with the operation's text on its
// first line, the part in hand on its second and its progress on the first bar.
class WaitDialogIndicator : public WaitIndicator
{
public:
    // Makes it the wait window of every long operation of the run.
    static void Install();

    explicit WaitDialogIndicator(const QString& text);
    ~WaitDialogIndicator() override;

    void SetProgress(int percent) override;
    void SetSecondLine(const QString& text) override;
    bool Continue() override;

private:
    bool m_continue = true;  // cleared by the dialog's Cancel
    std::unique_ptr<CWaitDialog> m_dialog;
};
