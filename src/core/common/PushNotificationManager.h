#pragma once

#include "engine/base/Value.h"

// The tags by which the push service tells players apart.
namespace zx::PushNotificationManager {

void postTags(const engine::ValueMap& tags);
void deleteTags(const std::vector<std::string>& names);

} // namespace zx::PushNotificationManager
