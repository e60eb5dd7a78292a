#pragma once

#include "monetisation/placements/PlacementCommonHandler.h"

#include <memory>

namespace zx {

using PlacementDelegate = std::shared_ptr<const IPlacementEngineDelegate>;

// A kind of popup or ad that a chain can show.
struct PlacementKind {
    // Null for a name that has no task.
    static const PlacementKind* find(std::string_view name);

    // Also its flag in a location's row.
    std::string_view name;
    // Left for the crash reporter when its task starts.
    std::string_view breadcrumb;
    PlacementCommonHandler* (*createTask)(const PlacementDelegate& game);
    // Null when the location's flag and roll alone decide.
    bool (*isAvailable)(const IPlacementEngineDelegate& game) = nullptr;
};

} // namespace zx
