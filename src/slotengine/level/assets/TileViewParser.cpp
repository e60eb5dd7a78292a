/*
 * Turns the tile views of a level assets document into one set of views for each tile id, for a
 * nested and a flat layout. Both parsers share the name lookups at the top and fill a
 * TileViewProperties before moving it into the map. The flat layout needs more work: its expanding
 * view is split off the tile's only view, and multiplier views are merged in by a second pass.
 */
#include "slotengine/level/assets/TileViewParser.h"

#include "slotengine/level/JsonReading.h"

namespace zx {
namespace {

ProgrammaticAnimationId parseProgrammaticAnimation(const Json& name) {
    using enum ProgrammaticAnimationId;
    return reading::namedOr(name, {{"Scale", Scale}, {"Blink", Blink}, {"Flash", Flash}}, None);
}

WinBorderAnimationId parseWinBorderAnimation(const Json& view) {
    using enum WinBorderAnimationId;
    return reading::namedOr(view["WinBorderAnimation"], {{"MagicalLightning", MagicalLightning}}, None);
}

} // namespace

SlotTileView TileViewParser::parseTileViewData(const Json& view) const {
    return {
        .programmaticAnimation = parseProgrammaticAnimation(view["ProgrammaticAnimation"]),
        .winBorderAnimation = parseWinBorderAnimation(view),
        .sound = view.get("SpineAnimationSound", ""),
        .spineAnimationFileName = view.get("SpineAnimationFileName", ""),
    };
}

std::map<int, TileViewProperties> TileViewParser::parseTileViewProperties(const Json& document) const {
    std::map<int, TileViewProperties> tiles;
    for (const Json& entry : document["TileViews"].items()) {
        const Json views = entry.required("Properties");
        TileViewProperties properties;
        // Only the default view is required. A missing multiplier or expanding view is not added,
        // and getView then answers with the default one.
        properties.addTileView(TileViewDataKey::Default, parseTileViewData(views.required("Default")));
        if (const Json view = views["Multiplier"])
            properties.addTileView(TileViewDataKey::Multiplier, parseTileViewData(view));
        if (const Json view = views["Expanding"])
            properties.addTileView(TileViewDataKey::Expanding, parseTileViewData(view));
        // When an id comes twice, try_emplace keeps the first entry and drops the later one.
        tiles.try_emplace(entry.get<int>("ItemKey"), std::move(properties));
    }
    return tiles;
}

SlotTileView OldTileViewParser::parseTileViewData(const Json& view) const {
    // With both keys present, "CustomAnimationEffect" wins and "WinAnimation" is not used for the
    // effect.
    const Json effect = view[view.has("CustomAnimationEffect") ? "CustomAnimationEffect" : "WinAnimation"];
    const auto effectName = effect.as<std::string>();
    // These two names stand for no programmatic animation, so they give None here without going
    // through the name lookup.
    const bool isSkeletonOnly = effectName == "Custom" || effectName == "Expand";
    return {
        .programmaticAnimation = isSkeletonOnly ? ProgrammaticAnimationId::None : parseProgrammaticAnimation(effect),
        .winBorderAnimation = parseWinBorderAnimation(view),
        .sound = view.get("CustomAnimationSound", ""),
        .spineAnimationFileName = view.get("CustomAnimationFileName", ""),
    };
}

std::map<int, TileViewProperties> OldTileViewParser::parseTileViewProperties(const Json& document) const {
    std::map<int, TileViewProperties> tiles;
    for (const Json& entry : document["TileViews"].items()) {
        TileViewProperties properties;
        SlotTileView view = parseTileViewData(entry);
        // An "Expand" tile yields two views. The expanding one is a full copy with the skeleton;
        // the default one then loses the skeleton name but keeps its sound and border. The copy
        // must be added before the name is cleared.
        if (entry.get("WinAnimation", "") == "Expand") {
            properties.addTileView(TileViewDataKey::Expanding, view);
            view.spineAnimationFileName.clear();
        }
        properties.addTileView(TileViewDataKey::Default, std::move(view));
        tiles.try_emplace(entry.get<int>("ItemKey"), std::move(properties));
    }
    // Runs after the tiles, since operator[] adds to the set already there. An id without a tile
    // entry gets a new set with a blank default view, and a repeated id overwrites the earlier
    // multiplier view.
    for (const Json& entry : document["MultiplierTileViews"].items())
        tiles[entry.get<int>("ItemKey")].addTileView(TileViewDataKey::Multiplier, parseTileViewData(entry));
    return tiles;
}

} // namespace zx
