/*
 * Keeps the process-wide casing service in one plain pointer: SetDefault must run before Default,
 * which otherwise throws.
 */
#include "offer/CasingService.h"

#include <stdexcept>

namespace {

CasingService* g_defaultService = nullptr;

} // namespace

CasingService& CasingService::Default()
{
    if (!g_defaultService)
        throw std::logic_error("no casing service was set for the offers");
    return *g_defaultService;
}

void CasingService::SetDefault(CasingService* service)
{
    g_defaultService = service;
}
