/*
 * Keeps the player's type and the state of the prompt that offers it, in members that are read
 * from the settings once and written back whenever they change. init() brings in the two limits
 * from the rigging configuration; before that both are 0, which keeps the prompt off. From then on
 * startSpin() counts spins towards the next prompt and ends the first-time experience when its
 * spins are used up. Answering the prompt stops it for later runs too, because the choice is
 * stored.
 */
#include "slotengine/steering/PlayerTypeManager.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/AppEvents.h"
#include "engine/files/Settings.h"
#include "slotengine/player/PlayerProgressManager.h"
#include "slotengine/steering/RiggingConfiguration.h"

namespace zx {
namespace {

constexpr const char* kTypeKey = "PLAYER_TYPE";
constexpr const char* kChoiceMadeKey = "IS_PLAYER_TYPE_CHOICE_MADE";
constexpr const char* kSpinsSincePromptKey = "SPINS_SINCE_LAST_PROMPT_TO_CHOOSE_PLAYER_TYPE";
constexpr const char* kPromptedAfterFTUXKey = "IS_PLAYER_TYPE_CHOICE_PROMPT_SHOWN_AFTER_FTUX";

struct TypeNames {
    std::string_view stored;
    const char* sessionEvent;
};

// In the order of PlayerType.
constexpr TypeNames kTypeNames[] = {
    {"FTUX", PlayerTypeManager::analyticsEventFTUXPlayerSession},
    {"Casual", PlayerTypeManager::analyticsEventCasualPlayerSession},
    {"Casino", PlayerTypeManager::analyticsEventCasinoPlayerSession},
};

const TypeNames& namesOf(PlayerType type) {
    return kTypeNames[static_cast<int>(type)];
}

} // namespace

// A stored text that names no type gives Casual here; init() then turns a player with few spins
// into a first-time user.
PlayerTypeManager::PlayerTypeManager(const PlayerProgressManager& player)
    : m_player(player),
      m_type(getPlayerTypeForString(engine::settings().getString(kTypeKey))),
      m_isChoiceMade(engine::settings().getBool(kChoiceMadeKey)),
      m_spinsSinceLastPrompt(engine::settings().getInt(kSpinsSincePromptKey)),
      m_wasPromptedAfterFTUX(engine::settings().getBool(kPromptedAfterFTUXKey)) {}

void PlayerTypeManager::init(const RiggingConfiguration& configuration) {
    m_spinsBetweenPrompts = configuration.spinsBetweenPlayerTypeChoicePopups;
    m_ftuxSpinCount = configuration.spinNumberRig.firstTimeUserExperienceSpinCount;
    // Comes before startSession(), so that the session is reported under the type that holds from
    // now on.
    updateFTUXState();
    startSession();
    m_foreground = engine::listen(kAppComesForeground, kDefaultPriority, [this] { startSession(); });
}

void PlayerTypeManager::startSpin() {
    // Looks at the type before the update below, so the spin that ends the first-time experience
    // is not itself counted.
    if (!isInFirstTimeUserExperience() && isPlayerTypeChoicePopupEnabled() && !m_isChoiceMade)
        setSpinsSinceLastPrompt(m_spinsSinceLastPrompt + 1);
    updateFTUXState();
}

void PlayerTypeManager::updateFTUXState() {
    // The 1 stands for the spin being started. With a count of 10, a total of 8 gives 9 and keeps
    // FTUX, while a total of 9 gives 10 and ends it. The sum is done in 64 bits so that it cannot
    // overflow.
    if (std::int64_t{m_player.getTotalSpins()} + 1 < m_ftuxSpinCount) {
        if (!isInFirstTimeUserExperience())
            setPlayerType(PlayerType::FTUX);
    } else if (isInFirstTimeUserExperience()) {
        setPlayerType(PlayerType::Casual);
        postPlayerTypeAnalytics();
    }
}

bool PlayerTypeManager::shouldPromptToChoosePlayerTypeInCurrentSpin() const {
    if (!isPlayerTypeChoicePopupEnabled() || m_isChoiceMade)
        return false;
    // Stays true until promptedToChoosePlayerType() is called, since that resets the counter and
    // uses up the prompt after the first-time experience.
    return m_spinsSinceLastPrompt >= m_spinsBetweenPrompts || shouldPromptToChoosePlayerTypeAfterFTUX();
}

bool PlayerTypeManager::shouldPromptToChoosePlayerTypeAfterFTUX() const {
    return !isInFirstTimeUserExperience() && !m_wasPromptedAfterFTUX;
}

void PlayerTypeManager::promptedToChoosePlayerType() {
    setSpinsSinceLastPrompt(0);
    if (shouldPromptToChoosePlayerTypeAfterFTUX()) {
        m_wasPromptedAfterFTUX = true;
        engine::settings().setBool(kPromptedAfterFTUXKey, true);
    }
}

std::string_view PlayerTypeManager::getStringForPlayerType(PlayerType type) {
    return namesOf(type).stored;
}

PlayerType PlayerTypeManager::getPlayerTypeForString(std::string_view text) {
    // Casual is not tried, because it is the result for whatever matches neither of these.
    for (const PlayerType type : {PlayerType::FTUX, PlayerType::Casino}) {
        if (text == getStringForPlayerType(type))
            return type;
    }
    return PlayerType::Casual;
}

void PlayerTypeManager::postPlayerTypeAnalytics() const {
    AnalyticsHandler::postCustomEvent(namesOf(m_type).sessionEvent, "1");
}

void PlayerTypeManager::choosePlayerType(PlayerType type) {
    // The type must be set first, as the analytics event is chosen by m_type.
    setPlayerType(type);
    postPlayerTypeAnalytics();
    setPlayerTypeChoiceAsMade();
}

void PlayerTypeManager::setPlayerType(PlayerType type) {
    m_type = type;
    engine::settings().setString(kTypeKey, getStringForPlayerType(type));
}

void PlayerTypeManager::setPlayerTypeChoiceAsMade() {
    m_isChoiceMade = true;
    engine::settings().setBool(kChoiceMadeKey, true);
}

void PlayerTypeManager::setSpinsSinceLastPrompt(int spins) {
    m_spinsSinceLastPrompt = spins;
    engine::settings().setInt(kSpinsSincePromptKey, spins);
}

} // namespace zx
