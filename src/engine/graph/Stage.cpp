/*
 * Drives the game by fixed steps. Each step that is not paused first delivers what has arrived,
 * then advances sound, actions and timers, and endFrame() closes every step. A scene handed to
 * replaceScene() only waits until that point, so the running scene is not torn down under its own
 * actions.
 */
#include "engine/graph/Stage.h"

#include "engine/audio/Audio.h"
#include "engine/files/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"

namespace engine {

void Stage::setFrameSize(Size pixels) {
    m_frameSize = pixels;
    overlay().setSize(visibleSize());
}

void Stage::setDesignHeight(double points) {
    m_designHeight = points;
    overlay().setSize(visibleSize());
}

Size Stage::visibleSize() const {
    // A frame of 1920 by 1080 at design height 1152 shows 1920 * 1152 / 1080 = 2048 points across.
    // The frame's height must not be 0.
    return {m_frameSize.width * m_designHeight / m_frameSize.height, m_designHeight};
}

Layer& Stage::overlay() {
    if (!m_overlay) {
        m_overlay = create<Layer>();
        m_overlay->setName("overlay");
        m_overlay->enter();
    }
    return *m_overlay;
}

void Stage::step() {
    if (!m_paused) {
        beginStep();
        http().deliverReplies();
        textures().deliverPreloads();
        audio().advance(kStepSeconds);
        Action::advanceAll(kStepSeconds);
        Timers::advanceAll(kStepSeconds);
    }
    endFrame();
}

void Stage::endFrame() {
    // A scene asked for during a pause stays in m_nextScene until the stage resumes.
    if (m_nextScene && !m_paused) {
        dropScene();
        // Emptied before enter(), so a scene that asks for another one while entering has that
        // request kept for the next frame's end.
        m_scene = std::exchange(m_nextScene, nullptr);
        if (m_scene)
            m_scene->enter();
    }
    Object::collectGarbage();
    settings().flush();
}

void Stage::dropScene() {
    if (m_scene) {
        m_scene->exit();
        m_scene->cleanUp();
        m_scene = nullptr;
    }
    Object::collectGarbage();
}

void Stage::clear() {
    overlay().removeAllChildren();
    m_nextScene = nullptr;
    dropScene();
}

void Stage::render(Renderer& renderer) {
    if (m_scene)
        m_scene->render(renderer, {});
    overlay().render(renderer, {});
}

Stage& stage() {
    return immortal<Stage>();
}

} // namespace engine
