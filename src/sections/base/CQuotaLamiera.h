#pragma once

// One sheet-metal piece of a section. Stand-in: no fields yet.
struct CQuotaLamiera
{
};
