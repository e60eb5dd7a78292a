/*
 * Reads the win border descriptions once, at construction, into a map and answers lookups from it.
 * Nothing changes the map afterwards, so a pointer from a lookup stays valid for as long as the
 * manager does.
 */
#include "scene/wins/WinAnimationsManager.h"

#include "engine/base/Log.h"
#include "engine/files/JsonValue.h"

namespace zx {
namespace {

constexpr std::string_view kFile = "data/WinAnimations.json";

namespace WinAnimationsParser {

CircularWinBorderAnimationData parseCircularWinBorderAnimationData(const engine::Value& element) {
    return {.animationName = element["AnimationName"].asString(),
            .lineBeginFrames = element["LineBeginFrameCount"].asInt(),
            .lineEndingFrames = element["LineEndingFrameCount"].asInt(),
            .curveBeginFrames = element["CurveBeginFrameCount"].asInt(),
            .curveEndingFrames = element["CurveEndingFrameCount"].asInt()};
}

WinAnimationsData parseWinAnimationsData(const engine::Value& document) {
    WinAnimationsData borders;
    for (const engine::Value& element : document["WinBorderAnimations"].asList()) {
        auto data = parseCircularWinBorderAnimationData(element);
        // Just this one pairing of type and name is accepted; other entries are logged and
        // skipped. The line needs at least one begin frame, as the border's frame time is a
        // division by a sum of these counts. A second accepted entry replaces the first.
        if (element["BorderAnimationType"].asString() == "Circular" && data.animationName == "MagicalLightning" &&
            data.lineBeginFrames > 0)
            borders[WinBorderAnimationId::MagicalLightning] = std::move(data);
        else
            engine::log::error("{}: the border \"{}\" is of no known kind", kFile, data.animationName);
    }
    return borders;
}

} // namespace WinAnimationsParser

} // namespace

// When the file yields no value, an empty one is parsed in its place.
WinAnimationsManager::WinAnimationsManager()
    : m_borders(WinAnimationsParser::parseWinAnimationsData(engine::readJsonValue(kFile).value_or(engine::Value()))) {}

const CircularWinBorderAnimationData*
WinAnimationsManager::getWinBorderAnimationDataById(WinBorderAnimationId id) const {
    const auto found = m_borders.find(id);
    return found == m_borders.end() ? nullptr : &found->second;
}

} // namespace zx
