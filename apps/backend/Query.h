#pragma once

#include "engine/base/Value.h"

#include <optional>

namespace backend {

// Answers a query on a class's rows, as the body of the reply; nothing when the query is malformed.
// Parameters: "where" (equality, $gt, $gte, $lt, $lte, $ne), "order", "limit", "skip" and "count".
std::optional<engine::ValueMap> runQuery(engine::ValueList rows, const engine::Value& parameters);

} // namespace backend
