// Where the player is, and what they have.

#include "Playthrough.h"
#include "app/EntryPoint.h"
#include "services/catalogue/LevelConfigHandler.h"

namespace playtest {
namespace {

using zx::GameStatus;

template <auto Member>
std::string status(Playthrough& play) {
    return fmt::to_string(zx::statusOf(play.host().game()).*Member);
}

const Fields fields{
    {"scene", status<&GameStatus::scene>},
    {"level", status<&GameStatus::level>},
    {"mode", status<&GameStatus::mode>},
    {"credits", status<&GameStatus::credits>},
    {"gems", status<&GameStatus::gems>},
    {"stars", status<&GameStatus::stars>},
    {"spins", status<&GameStatus::spins>},
    // The levels that the catalogue lists, "Coming Soon" among them: the cards of the lobby's row.
    {"levels", [](Playthrough&) { return fmt::to_string(zx::LevelConfigHandler::getActiveLevelCount()); }},
};

} // namespace
} // namespace playtest
