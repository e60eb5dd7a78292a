#pragma once

#include <string>

namespace playtest {

class Playthrough;

// Whether a popup, a celebration or one of the host's sheets stands between the player and the scene.
bool isAnythingInTheWay();
// That, in a few words for a failure: its name, or else the first text on it; empty when nothing is in the way.
std::string describeWhatIsInTheWay();

// Whether the back key would go to what is in the way, and not to the scene beneath, which in the lobby takes it for
// a wish to leave the game.
bool isBackKeyTakenFromTheScene();

// Does what an impatient player would to whatever is in the way, and gives it a moment to react: the back key, or
// else a tap on one of its buttons, or else on its middle. Call it again until it has gone.
void answerWhateverIsInTheWay(Playthrough& play);

} // namespace playtest
