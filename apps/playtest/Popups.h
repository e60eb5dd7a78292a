#pragma once

namespace playtest {

class Playthrough;

// Whether a popup, a celebration or one of the host's sheets stands between the player and the scene.
bool isAnythingInTheWay();

// Does what an impatient player would to whatever is in the way, and gives it a moment to react: the back key, or
// else a tap on one of its buttons, or else on its middle. Call it again until it has gone.
void answerWhateverIsInTheWay(Playthrough& play);

} // namespace playtest
