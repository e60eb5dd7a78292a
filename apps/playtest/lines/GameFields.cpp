// Where the player is, and what they have.

#include "Playthrough.h"
#include "app/EntryPoint.h"

namespace playtest {
namespace {

using zx::GameStatus;

template <auto Member>
std::string status(Playthrough& play) {
    return fmt::to_string(zx::statusOf(play.host().game()).*Member);
}

const Fields fields{
    {"scene", status<&GameStatus::scene>}, {"level", status<&GameStatus::level>},
    {"mode", status<&GameStatus::mode>},   {"credits", status<&GameStatus::credits>},
    {"gems", status<&GameStatus::gems>},   {"stars", status<&GameStatus::stars>},
    {"spins", status<&GameStatus::spins>},
};

} // namespace
} // namespace playtest
