#pragma once

#include "Playthrough.h"
#include "Script.h"

namespace playtest {

// Plays a script, and gives the exit status. The game has singletons, so each of its lives gets a process of its own;
// this one only waits for them, and hands each what the one before it saved.
int runScript(const Script& script, Options options);

} // namespace playtest
