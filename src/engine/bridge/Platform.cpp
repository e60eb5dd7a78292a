/*
 * Keeps an unowned pointer to the host's Platform; without one, callers get the base that answers
 * nothing.
 */
#include "engine/bridge/Platform.h"

#include "engine/base/Object.h"

namespace engine {
namespace {

Platform* s_platform = nullptr;

} // namespace

Platform& platform() {
    return s_platform ? *s_platform : immortal<Platform>();
}

void setPlatform(Platform* platform) {
    s_platform = platform;
}

} // namespace engine
