/*
 * Loads a figure's sheets, node tree and timeline from files that share one name, and hangs the
 * tree below the skeleton. Without a figure, an empty node and a timeline without sections take
 * their place, so the skeleton can still be played.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/Layout.h"
#include "engine/animation/NodeBuilder.h"
#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"

namespace engine {
namespace {

Node* loadFigure(const std::string& name) {
    const std::string atlasFile = name + ".atlas";
    const auto atlas = readJsonValue(atlasFile);
    if (!atlas)
        return nullptr;
    loadSheets((*atlas)["sheets"], folderOf(files().resolve(atlasFile)));
    return loadLayout(name + ".json");
}

} // namespace

Skeleton::Skeleton(std::string_view name) {
    setAnchor(kCenter);
    Node* figure = name.empty() ? nullptr : loadFigure(std::string(name));
    m_timeline = figure ? loadTimeline(std::string(name) + ".json").get() : create<Timeline>(nullptr);
    if (!figure)
        figure = create<Node>();
    addChild(figure);
    // The figure runs the timeline, so that stopping the skeleton's own actions does not stop its animation.
    figure->runAction(m_timeline);
}

// An animation that is lacking goes to playNothing, since the timeline's own play would log it as
// an error.
void Skeleton::play(std::string_view animation, Playback playback) {
    if (hasAnimation(animation))
        m_timeline->play(animation, playback);
    else
        m_timeline->playNothing();
}

} // namespace engine
