/*
 * Holds the set of sound names in force for a level, along with the spin music, and offers
 * playback for the tile sounds. Other code reads the rest through getNames when it needs them, as
 * the tap tiles do. The set changes when the mode subscription fires, while the static names are
 * constants that no bank replaces.
 */
#pragma once

#include "engine/base/Subscription.h"
#include "scene/sound/ReelSpinMusic.h"

namespace zx {

class LevelAssetsManager;
class PlayerProgressManager;

// Decides which sound plays for each event of a level: the defaults, with the level's bank for the current game mode
// laid over them.
class SoundEngine {
public:
    static constexpr const char* m_defaultMainMenuMusic = "homescreen-music";
    static constexpr const char* m_defaultIncrBetSfx = "fx-increase-bet";
    static constexpr const char* m_defaultDecrBetSfx = "fx-decrease-bet";
    static constexpr const char* m_defaultFastBtnSfx = "Fast_Button_Sound";
    static constexpr const char* m_defaultMaxBetBtnSfx = "MaxBet_Button_Sound";
    static constexpr const char* m_defaultRubyTileCollectSfx = "fx-ruby-tile-collect";

    // The entry for any tile that has none of its own.
    static constexpr int kAnyTile = -1;

    // The initialisers are the defaults themselves: loadDefaults builds a new Names from them, so
    // a member added here is reset there without further code.
    struct Names {
        std::string lineWins = "fx-win2";
        std::string spinButtonPressed = "fx-spin";
        std::string spinButtonAuto = "fx-spin-auto";
        std::string autoSpinHold = "NewHUD_Autospin_Sound";
        std::string reelStop = "reel-stop";
        std::string specialReelStop = "scatter1";
        // Empty until a bank names a sound that has a file. loadDefaults then keeps it.
        std::string reelNudge;
        std::string tapTileChestOpen = "Tap_A_Tile_For_Bonus_ChestOpen_Sound";
        std::string tapTileAfterVideo = "Tap_A_Tile_For_Bonus_AfterVideo_Sound";
        std::string tapTileStart = "Tap_A_Tile_For_Bonus_Start_Sound";
        std::string expandingSingle = "fx-expanding-single";
        std::string tensionStart = "fx-tension-sequence-start";
        std::string tensionFinish = "fx-tension-sequence-finish";
        // By tile id.
        std::map<int, std::string> symbolAnimations;
        // Tile 5, without an entry of its own, plays this one through kAnyTile.
        std::map<int, std::string> symbolExpansions{{kAnyTile, "fx-expanding-wild"}};
        std::map<int, std::string> triggers{{kAnyTile, "fx-congratulation"}};
    };

    SoundEngine(const LevelAssetsManager& levelAssets, const PlayerProgressManager& player);

    // The reference is to the live names, so what it shows changes with the game mode. Copy a name
    // that must outlast such a change.
    const Names& getNames() const { return m_names; }
    engine::SoundId playSymbolAnimationSfx(int tileId) const;
    void playSymbolExpansionSfx(int tileId) const;
    void playTriggerSfx(int tileId) const;

    void playSpinMusic();
    void stopSpinMusicAfterDelay() { m_spinMusic->stopAfterDelay(); }
    void stopSpinMusic();

    // For the player's current level.
    void preloadLevelSounds();
    void uncacheLevelSounds();

private:
    void onGameModeChanged(const std::string& gameModeName);
    void loadDefaults();
    void applySounds(const SoundsBank& bank);

    // Both references are used at each mode change and preload, so their objects must outlive this
    // one.
    const LevelAssetsManager& m_levelAssets;
    const PlayerProgressManager& m_player;
    Names m_names;
    engine::Ref<ReelSpinMusic> m_spinMusic;
    std::vector<std::string> m_preloadedSfx;
    std::vector<std::string> m_preloadedMusic;
    // Declared last, so it is created after the members its callback uses and destroyed before
    // them.
    engine::Subscription m_modeSubscription;
};

} // namespace zx
