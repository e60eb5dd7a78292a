/*
 * Runs one round of the bonus game as a chain of callbacks. The constructor shuffles the rewards
 * and ties one to each button, a click plays the reveal and then the closing section for that
 * object, and after a pause the game closes and reports the reward. The reward is fixed before the
 * click and is handed along the chain.
 */
#include "features/pickanobject/BonusGamePickAnObject.h"

#include "core/common/TextUtils.h"
#include "core/common/Ui.h"
#include "core/sound/ScreenMusic.h"
#include "slotengine/bonus/BonusGamePickAnObjectSimulator.h"

#include <fmt/format.h>

namespace zx {
namespace {

// How long all the rewards are left to be seen.
constexpr double kLingerSeconds = 2;

} // namespace

BonusGamePickAnObject::BonusGamePickAnObject(ResultCallback onResult, std::vector<std::int64_t> rewards)
    : ModalLayer(kLayout), m_onResult(std::move(onResult)) {
    add<ScreenMusic>("Bonus_Game_Pick_An_Object_Bg");
    // The vector is the game's own copy, so the caller's order stays as it was. Any rewards beyond
    // the number of objects are left out by chance.
    BonusGamePickAnObjectSimulator::shuffle(rewards);
    for (int object = 1; object <= BonusGamePickAnObjectSimulator::kObjectCount; ++object) {
        const std::int64_t reward = rewards[object - 1];
        ui::setText(this, fmt::format("rewardLabel{}", object), TextUtils::formatWithCommas(reward));
        onSilentButton(fmt::format("m_objectBtn{}", object), [this, object, reward] { clickCallback(object, reward); });
    }
}

void BonusGamePickAnObject::clickCallback(int object, std::int64_t reward) {
    // Input goes off before the animation, so that no second object can be picked.
    setInteractive(false);
    SoundsHandler::playSfx("PickAnObject_Win_Sound");
    playClickAnimation(object, reward);
}

void BonusGamePickAnObject::playClickAnimation(int object, std::int64_t reward) {
    playSection(fmt::format("reveal{}", object), [this, object, reward] { endAnimation(object, reward); });
}

void BonusGamePickAnObject::endAnimation(int object, std::int64_t reward) {
    // Section names end in the object's number, so object 3 plays "reveal3" and then "closing3".
    playSection(fmt::format("closing{}", object), [this, reward] {
        timers().after(kLingerSeconds, [this, reward] { closeNow([this, reward] { m_onResult(reward, 0); }); });
    });
}

} // namespace zx
