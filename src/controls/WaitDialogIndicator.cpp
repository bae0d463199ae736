/*
 * Adapts CWaitDialog to the WaitIndicator interface; Install registers a factory that builds an
 * indicator for a given text.
 */
#include "controls/WaitDialogIndicator.h"

#include "controls/CWaitDialog.h"

#include <QDialog>

void WaitDialogIndicator::Install()
{
    SetFactory([](const QString& text) { return std::make_unique<WaitDialogIndicator>(text); });
}

WaitDialogIndicator::WaitDialogIndicator(const QString& text)
    : m_dialog(std::make_unique<CWaitDialog>(&m_continue, QString(), text))
{
}

WaitDialogIndicator::~WaitDialogIndicator() = default;

void WaitDialogIndicator::SetProgress(int percent)
{
    m_dialog->SetProgress(percent, 0);
}

void WaitDialogIndicator::SetSecondLine(const QString& text)
{
    m_dialog->SetMessageText(QString(), text);
}

bool WaitDialogIndicator::Continue()
{
    // Pump runs first, so a Cancel click waiting in the queue already counts in this call.
    return CWaitDialog::Pump() && m_continue;
}
