#pragma once

namespace host {

// Opens the sound card, or says in the game's one line that it plays without sound. ALSA's own account of a search
// that found no card, line by line on standard error, is left out.
bool openSoundCard();

} // namespace host
