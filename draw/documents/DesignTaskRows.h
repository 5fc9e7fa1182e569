// The design-task rows of the market planning (MarketAnalysis rows t whose cPreMID names a
// delivery row d) with their delivery row's values as Ship_, Year_, Season_, DateA_, DateB_,
// Customer_, CustomerMID_ and Brand_; the caller appends its own condition.
#pragma once

extern const char *const DesignTaskRows;
