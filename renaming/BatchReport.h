#pragma once

#include "renaming/Message.h"
#include "renaming/PlanExecutor.h"

#include <vector>

// The one message that closes a per-row batch: "Finished Renaming Files" as before when each
// failure had its own box; the failures collected after "Skip all", the first few named with
// their reasons and the rest counted; and, for a batch that was stopped, how many files were
// renamed and how many rows were not tried.
Message RowBatchClosingMessage(const BatchOutcome& outcome, bool stopped,
                               const std::vector<RowFailure>& skipped);
