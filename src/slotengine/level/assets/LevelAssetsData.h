#pragma once

#include "slotengine/level/assets/SpinSettings.h"
#include "slotengine/level/assets/TileViewProperties.h"
#include "slotengine/outcome/BigWinData.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

enum class ReelBgAnimation : std::uint8_t { None, ScaleIn };

// How the reels look in one game mode.
struct GameModeViewData {
    std::string name;
    std::string reelBg; // a sprite frame
    ReelBgAnimation reelBgAnimation = ReelBgAnimation::None;
};

// The card that offers one game mode on the pick-a-game screen.
struct GameModeOptionViewData {
    std::string imageName;
    std::string gameModeNameToDisplay;
    std::string subtitle;
    std::vector<std::string> optionalTexts;
};

// By trigger tile id, then by game-mode name.
using GameModeOptions = std::map<int, std::map<std::string, GameModeOptionViewData>>;

// The card of a mode that the tile lets the player pick, for the pick at play and for the check of a download alike;
// null when the looks have none, and `why` then says so.
const GameModeOptionViewData* findGameModeOption(const GameModeOptions& options, int tileId, std::string_view modeName,
                                                 std::string& why);

// The sounds of one game mode; an empty name keeps the sound that is in use.
struct SoundsBank {
    struct SpinMusicData {
        std::string continuation;
        std::string sequence;
        int residual = -1; // milliseconds that the music outlasts the reels; -1 keeps the one in use
        std::vector<std::string> tracks;
    };

    std::string lineWins;
    std::string spinButtonPressed;
    std::string spinButtonAuto;
    std::string reelStop;
    std::string specialReelStop;
    std::string reelNudge;

    // By tile id.
    std::map<int, std::string> triggers;
    std::map<int, std::string> symbolAnimationSounds;
    std::map<int, std::string> symbolExpansionSounds;

    SpinMusicData spinMusic;
};

// How one level looks and sounds.
struct LevelAssetsData {
    std::map<int, TileViewProperties> tileViews; // by tile id
    SlotTileView emptyTileView;

    // By game-mode name.
    std::map<std::string, GameModeViewData> gameModeViews;
    std::map<std::string, SoundsBank> soundBanks;
    std::map<std::string, std::map<int, ReelSettings>> reelSettingsPerGameMode; // by reel; no file fills it
    GameModeOptions gameModeOptions;

    BigWinDataPerRtp bigWinData;
    bool isTensionEnabled = false;
    std::string tensionSequenceFile;
    float teaserStripMultiplier = 2.0f;
    SpinSettingsPerType spinSettings;

    // A name may be listed more than once.
    std::vector<std::string> preloadSpineAnimations;
    std::vector<std::string> preloadSfx;
    std::vector<std::string> preloadMusic;

    // Empty views for a tile that the file leaves out.
    const TileViewProperties& getTileViewProperties(int tileId) const {
        static const TileViewProperties none;
        const auto found = tileViews.find(tileId);
        return found == tileViews.end() ? none : found->second;
    }
};

} // namespace zx
