/*
 * Keeps the current sound names in step with the game mode and plays the sounds that depend on a
 * tile. A mode change goes through onGameModeChanged, which may reset the names to their defaults
 * and then applies a bank from the current level's assets. Spin music follows the same path, but
 * lives in its own playlist object.
 */
#include "scene/sound/SoundEngine.h"

#include "core/common/AppEvents.h"
#include "core/sound/SoundsHandler.h"
#include "slotengine/SlotEngineEvents.h"
#include "slotengine/level/GameMode.h"
#include "slotengine/level/assets/LevelAssetsManager.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {
namespace {

// A name that is empty, or has no file, leaves the sound in use.
void setAudioSource(std::string& target, const std::string& name) {
    if (!name.empty() && !SoundsHandler::getSfxFilename(name).empty())
        target = name;
}

// A tile's own entry wins over the one for kAnyTile; with neither, nothing plays and kNoSound
// comes back.
engine::SoundId playForTile(const std::map<int, std::string>& sounds, int tileId) {
    auto found = sounds.find(tileId);
    if (found == sounds.end())
        found = sounds.find(SoundEngine::kAnyTile);
    return found == sounds.end() ? engine::kNoSound : SoundsHandler::playSfx(found->second);
}

} // namespace

SoundEngine::SoundEngine(const LevelAssetsManager& levelAssets, const PlayerProgressManager& player)
    : m_levelAssets(levelAssets),
      m_player(player),
      m_spinMusic(engine::create<ReelSpinMusic>()),
      m_modeSubscription(engine::listen(kGameModeChanged, kDefaultPriority,
                                        [this](const auto& mode) { onGameModeChanged(mode->getName()); })) {}

// A mode with a bank is laid over what the mode before it left; one without falls back to the default mode's.
void SoundEngine::onGameModeChanged(const std::string& gameModeName) {
    if (gameModeName == GameMode::m_defaultGameModeName)
        loadDefaults();
    const auto assets = m_levelAssets.getLevelAssetsData(m_player.getCurrentLevel());
    // Without assets the default mode has already been reset above, while another mode keeps the
    // names in use.
    if (!assets)
        return;
    const auto& banks = assets->soundBanks;
    if (const auto own = banks.find(gameModeName); own != banks.end()) {
        applySounds(own->second);
    } else if (const auto fallback = banks.find(GameMode::m_defaultGameModeName); fallback != banks.end()) {
        loadDefaults();
        applySounds(fallback->second);
    }
}

void SoundEngine::loadDefaults() {
    // Members not named here take their initialisers from Names, so the maps lose what earlier
    // modes added. Only reelNudge is carried over.
    m_names = {.reelNudge = m_names.reelNudge};
    m_spinMusic->clear();
    // An empty list makes the playlist fall back to its default track. The clear before it also
    // stops spin music that is playing.
    m_spinMusic->addTracks({});
}

void SoundEngine::applySounds(const SoundsBank& bank) {
    setAudioSource(m_names.lineWins, bank.lineWins);
    setAudioSource(m_names.spinButtonPressed, bank.spinButtonPressed);
    setAudioSource(m_names.spinButtonAuto, bank.spinButtonAuto);
    setAudioSource(m_names.reelStop, bank.reelStop);
    setAudioSource(m_names.specialReelStop, bank.specialReelStop);
    setAudioSource(m_names.reelNudge, bank.reelNudge);
    m_names.symbolAnimations.insert(bank.symbolAnimationSounds.begin(), bank.symbolAnimationSounds.end());
    m_names.symbolExpansions.insert(bank.symbolExpansionSounds.begin(), bank.symbolExpansionSounds.end());
    m_names.triggers.insert(bank.triggers.begin(), bank.triggers.end());
    // setData empties the playlist before filling it, so a bank without tracks must not get there,
    // or the current list would be lost.
    if (!bank.spinMusic.tracks.empty())
        m_spinMusic->setData(bank.spinMusic);
}

engine::SoundId SoundEngine::playSymbolAnimationSfx(int tileId) const {
    // The check rules out the kAnyTile fallback of playForTile: if the map holds only -1, tile 7
    // stays silent here, whereas an expansion or trigger would sound.
    return m_names.symbolAnimations.contains(tileId) ? playForTile(m_names.symbolAnimations, tileId) : engine::kNoSound;
}

void SoundEngine::playSymbolExpansionSfx(int tileId) const {
    playForTile(m_names.symbolExpansions, tileId);
}

void SoundEngine::playTriggerSfx(int tileId) const {
    playForTile(m_names.triggers, tileId);
}

void SoundEngine::playSpinMusic() {
    SoundsHandler::playMusic(m_spinMusic.get(), false);
}

void SoundEngine::stopSpinMusic() {
    m_spinMusic->stop(false);
}

void SoundEngine::preloadLevelSounds() {
    if (const auto assets = m_levelAssets.getLevelAssetsData(m_player.getCurrentLevel())) {
        // The lists are copied so that uncacheLevelSounds releases the same names even after the
        // player's level has changed. Uncache before preloading again, because these assignments
        // replace the old lists.
        m_preloadedSfx = assets->preloadSfx;
        m_preloadedMusic = assets->preloadMusic;
        SoundsHandler::preloadSfxs(m_preloadedSfx);
        SoundsHandler::preloadMusics(m_preloadedMusic);
    }
}

void SoundEngine::uncacheLevelSounds() {
    // The exchange leaves both lists empty, so a repeated call has no names to release.
    SoundsHandler::uncacheSfxs(std::exchange(m_preloadedSfx, {}));
    SoundsHandler::uncacheMusics(std::exchange(m_preloadedMusic, {}));
}

} // namespace zx
