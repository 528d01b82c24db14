// The level mapping between logical values and line states: the radio group "RS232"
// (index 0) / "TTL" (index 1, the choice at start). The selection is read afresh by
// every mapping, so a change takes effect at the next pin access.
#pragma once

#include <QtGlobal>

enum class TPegel { RS232 = 0, TTL = 1 };

// RS232: v unchanged. TTL: 1 for 0, 0 for every other value. Serves both directions.
constexpr qint32 pegelAbbilden(TPegel pegel, qint32 v)
{
    return pegel == TPegel::RS232 ? v : (v == 0 ? 1 : 0);
}
