#pragma once

#include "engine/base/Events.h"

namespace zx {

inline constexpr engine::Event<> kAppComesBackground{"APP_COMES_BACKGROUND"};
inline constexpr engine::Event<> kAppComesForeground{"APP_COMES_FOREGROUND"};

} // namespace zx
