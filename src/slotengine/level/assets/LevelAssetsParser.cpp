/*
 * Reads a level's looks and sounds from one JSON document into a single `LevelAssetsData`. Small
 * readers fill its sections one after another, and the preload lists are then gathered from what
 * they stored. Faults do not stop the work midway: the document's validity is checked once at the
 * end, and an invalid one yields nothing.
 */
#include "slotengine/level/assets/LevelAssetsParser.h"

#include "slotengine/level/JsonReading.h"
#include "slotengine/level/assets/SpinSettingsParser.h"
#include "slotengine/level/assets/TileViewParser.h"

#include <set>

namespace zx::LevelAssetsParser {
namespace {

using Names = std::vector<std::string>;

void append(Names& names, const Names& more) {
    names.insert(names.end(), more.begin(), more.end());
}

void parseTensionData(LevelAssetsData& data, const Json& document) {
    // The key's presence alone turns tension on, whatever its value.
    data.isTensionEnabled = document.has("TensionSequence");
    data.tensionSequenceFile = document.get("TensionSequence", "");
}

void parseTileViewsData(LevelAssetsData& data, const Json& document) {
    const std::vector<Json> entries = reading::nonEmptyItems(document.required("TileViews"));
    // The first non-empty entry decides the format for the whole list, so entries of the two
    // formats cannot be mixed. With no entries, the old parser is used.
    if (!entries.empty() && entries.front().has("Properties"))
        data.tileViews = TileViewParser().parseTileViewProperties(document);
    else
        data.tileViews = OldTileViewParser().parseTileViewProperties(document);
}

void parseGameModeViewData(LevelAssetsData& data, const Json& document) {
    for (const Json& entry : document["GameModeViewData"].items()) {
        const auto name = entry.get<std::string>("Name");
        const auto animation =
            reading::namedOr(entry["ReelBGAnim"], {{"ScaleIn", ReelBgAnimation::ScaleIn}}, ReelBgAnimation::None);
        // Assignment lets the last entry of a name win, unlike the sounds and mode options below,
        // where the first one stays.
        data.gameModeViews[name] = {name, entry.get<std::string>("ReelBG"), animation};
    }
}

std::map<int, std::string> parseSoundsById(const Json& entries) {
    std::map<int, std::string> sounds;
    // When an id is repeated, `try_emplace` keeps the first sound.
    for (const Json& entry : entries.items())
        sounds.try_emplace(entry.get<int>("id"), entry.get<std::string>("sfx"));
    return sounds;
}

SoundsBank parseSoundBank(const Json& bank) {
    // The music settings sit in a section of their own within the bank; those left out get empty
    // names, no tracks and a residual of -1.
    const Json music = bank["reel_spin"];
    return {
        .lineWins = bank.get("line_wins", ""),
        .spinButtonPressed = bank.get("spin_button_pressed", ""),
        .spinButtonAuto = bank.get("spin_button_auto", ""),
        .reelStop = bank.get("reel_stop", ""),
        .specialReelStop = bank.get("special_reel_stop", ""),
        .reelNudge = bank.get("reel_nudge", ""),
        .triggers = parseSoundsById(bank["triggers"]),
        .symbolAnimationSounds = parseSoundsById(bank["symbol_animation_sounds"]),
        .symbolExpansionSounds = parseSoundsById(bank["symbol_expansion_sounds"]),
        .spinMusic = {music.get("continuation", ""), music.get("sequence", ""), music.get("residual", -1),
                      music.get("tracks", Names{})},
    };
}

void parseSoundBanks(LevelAssetsData& data, const Json& document) {
    for (const Json& entry : document["Sounds"].items()) {
        // An entry may hold banks for several modes, keyed by mode name. The first bank of a mode
        // is kept, though a repeated one is still parsed.
        for (const auto& [modeName, bank] : entry.members())
            data.soundBanks.try_emplace(modeName, parseSoundBank(bank));
    }
}

void parseBigWinData(LevelAssetsData& data, const Json& document) {
    const Json regular = document["BigWinData"];
    data.bigWinData.regular = {regular.get("BigWin", 0.0f), regular.get("MegaWin", 0.0f),
                               regular.get("ZunovexaWin", 0.0f)};
    // The regular thresholds serve high-RTP players too, unless the section below is there.
    data.bigWinData.highRtp = data.bigWinData.regular;
    // This section replaces all three thresholds at once: a key left out of it becomes 0 and does
    // not fall back to the regular value.
    if (const Json high = document["BigWinDataHighRtp"])
        data.bigWinData.highRtp = {high.get("BigWinHighRtp", 0.0f), high.get("MegaWinHighRtp", 0.0f),
                                   high.get("ZunovexaWinHighRtp", 0.0f)};
}

void parseTeaserStrip(LevelAssetsData& data, const Json& document) {
    // The value already in the data is the default, so a document without the key keeps 2.0.
    data.teaserStripMultiplier = document.get("TeaserStrip", data.teaserStripMultiplier);
}

GameModeOptionViewData parseGameModeOption(const Json& option) {
    Names texts = option.get("OptionalTexts", Names{});
    // Empty texts are dropped, so ["A", "", "B"] becomes ["A", "B"] and later texts move up.
    std::erase(texts, "");
    return {option.get("ImageName", ""), option.get("GameModeNameToDisplay", ""), option.get("Subtitle", ""),
            std::move(texts)};
}

void parseGameModeOptionsViewData(LevelAssetsData& data, const Json& document) {
    for (const Json& entry : document["GameModeOptions"].items()) {
        GameModeOptions::mapped_type options;
        for (const Json& option : entry.required("Options").items())
            options.try_emplace(option.get<std::string>("GameModeName"), parseGameModeOption(option));
        // As with the options inside it, the first entry for a trigger tile wins; a second one is
        // not merged into it.
        data.gameModeOptions.try_emplace(entry.get<int>("TriggerTileId"), std::move(options));
    }
}

// Needs the tile views and the tension data to have been read already.
void addPreloadingSpineAnimationFileNames(LevelAssetsData& data) {
    for (const auto& [id, views] : data.tileViews)
        append(data.preloadSpineAnimations, views.getSpineAnimationNames());
    if (data.isTensionEnabled)
        data.preloadSpineAnimations.push_back(data.tensionSequenceFile);
}

void addPreloadingSounds(LevelAssetsData& data) {
    for (const auto& [id, views] : data.tileViews)
        append(data.preloadSfx, views.getSounds());

    // Modes often share sounds, so the names from the banks pass through a set and are listed
    // once. Those of the tile views, added above, are not compared with them.
    std::set<std::string> bankSounds;
    for (const auto& [modeName, bank] : data.soundBanks) {
        bankSounds.insert({bank.lineWins, bank.spinButtonPressed, bank.spinButtonAuto, bank.reelStop,
                           bank.specialReelStop, bank.reelNudge});
        for (const auto* sounds : {&bank.triggers, &bank.symbolAnimationSounds, &bank.symbolExpansionSounds}) {
            for (const auto& [id, sound] : *sounds)
                bankSounds.insert(sound);
        }
        // Tracks are appended directly, so one that two modes use is listed twice.
        append(data.preloadMusic, bank.spinMusic.tracks);
    }
    // An empty name means that the bank sets no sound there, so there is nothing to preload.
    bankSounds.erase("");
    append(data.preloadSfx, Names(bankSounds.begin(), bankSounds.end()));
}

} // namespace

std::optional<LevelAssetsData> parseLevelAssetsData(const Json& document,
                                                    const SpinSettingsPerType& defaultSpinSettings) {
    LevelAssetsData data;
    parseTensionData(data, document);
    parseTileViewsData(data, document);
    parseGameModeViewData(data, document);
    parseSoundBanks(data, document);
    parseBigWinData(data, document);
    parseTeaserStrip(data, document);
    parseGameModeOptionsViewData(data, document);
    // The level's defaults are handed over here, for the parser to combine with what the document
    // sets.
    data.spinSettings = SpinSettingsPerTypeParser::parse(document, defaultSpinSettings);
    // The two preload steps must stay last, because they read the tile views, tension data and
    // sound banks filled above. Run earlier, they would leave names out without any error.
    addPreloadingSpineAnimationFileNames(data);
    addPreloadingSounds(data);
    return document.isValid() ? std::optional(std::move(data)) : std::nullopt;
}

} // namespace zx::LevelAssetsParser
