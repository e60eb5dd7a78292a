#pragma once

#include "engine/base/Subscription.h"

#include <cstdint>
#include <string_view>

namespace zx {

class PlayerProgressManager;
struct RiggingConfiguration;

enum class PlayerType : std::uint8_t { FTUX, Casual, Casino };

// Knows what kind of player this is: a first-time user for the first spins, then casual, until the player answers the
// prompt that offers casual or casino odds.
class PlayerTypeManager {
public:
    static constexpr const char* analyticsEventFTUXPlayerSession = "PlayerFTUX";
    static constexpr const char* analyticsEventCasualPlayerSession = "PlayerCasual";
    static constexpr const char* analyticsEventCasinoPlayerSession = "PlayerCasino";
    static constexpr const char* analyticsEventCasualTapped = "DisplayPopupCasualCasino_CasualTapped";
    static constexpr const char* analyticsEventCasinoTapped = "DisplayPopupCasualCasino_CasinoTapped";
    static constexpr const char* analyticsEventClosed = "DisplayPopupCasualCasino_Closed";

    explicit PlayerTypeManager(const PlayerProgressManager& player);

    // Starts the first session; later ones start when the app comes to the foreground.
    void init(const RiggingConfiguration& configuration);
    void startSpin();

    PlayerType getPlayerType() const { return m_type; }
    bool isInFirstTimeUserExperience() const { return m_type == PlayerType::FTUX; }

    // The prompt: once when the first-time experience ends, then at intervals until it is answered.
    bool isPlayerTypeChoicePopupEnabled() const { return m_spinsBetweenPrompts >= 1; }
    bool isPlayerTypeChoiceMade() const { return m_isChoiceMade; }
    bool shouldPromptToChoosePlayerTypeInCurrentSpin() const;
    bool shouldPromptToChoosePlayerTypeAfterFTUX() const;
    void promptedToChoosePlayerType();
    void choosePlayerTypeCasual() { choosePlayerType(PlayerType::Casual); }
    void choosePlayerTypeCasino() { choosePlayerType(PlayerType::Casino); }

    static std::string_view getStringForPlayerType(PlayerType type);

    // Casual for an unknown text.
    static PlayerType getPlayerTypeForString(std::string_view text);

private:
    void startSession() const { postPlayerTypeAnalytics(); }
    void postPlayerTypeAnalytics() const;
    void updateFTUXState();
    void choosePlayerType(PlayerType type);
    void setPlayerType(PlayerType type);
    void setPlayerTypeChoiceAsMade();
    void setSpinsSinceLastPrompt(int spins);

    const PlayerProgressManager& m_player;
    PlayerType m_type;
    bool m_isChoiceMade;
    int m_spinsSinceLastPrompt;
    bool m_wasPromptedAfterFTUX;
    int m_spinsBetweenPrompts = 0;
    int m_ftuxSpinCount = 0;
    engine::Subscription m_foreground;
};

} // namespace zx
