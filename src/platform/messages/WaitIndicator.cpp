/*
 * Holds the one factory that Show() calls to open a wait window; with none installed Show()
 * returns null, so callers must test the pointer.
 */
#include "platform/messages/WaitIndicator.h"

#include <utility>

namespace {

WaitIndicator::Factory& InstalledFactory()
{
    static WaitIndicator::Factory factory;
    return factory;
}

} // namespace

WaitIndicator::Factory WaitIndicator::SetFactory(Factory factory)
{
    return std::exchange(InstalledFactory(), std::move(factory));
}

std::unique_ptr<WaitIndicator> WaitIndicator::Show(const QString& text)
{
    const Factory& factory = InstalledFactory();
    return factory ? factory(text) : nullptr;
}
