#pragma once

#include "engine/base/Timers.h"
#include "engine/graph/Layer.h"

namespace engine {

// Runs the game: holds the running scene, knows the size of the picture and advances everything by fixed steps.
class Stage {
public:
    // The picture. The design height always fills the frame, and the visible width follows the frame's shape.
    // In pixels, fixed by the host before launch.
    Size frameSize() const { return m_frameSize; }
    void setFrameSize(Size pixels);
    void setDesignHeight(double points);
    // In points; the visible area starts at (0, 0).
    Size visibleSize() const;
    // Pixels of a picture file to a point.
    double contentScale() const { return m_contentScale; }
    void setContentScale(double scale) { m_contentScale = scale; }

    // Scenes
    Scene* runningScene() const { return m_scene; }
    // At the frame's end: the old scene exits, is cleaned up and is destroyed; then the new one runs and enters.
    void replaceScene(Scene* scene) { m_nextScene = scene; }
    // The host's own layer, above every scene. It alone takes input while the stage is paused.
    Layer& overlay();

    // Time
    // One step of kStepSeconds: replies and sound, actions, timers, and then the frame's end.
    // While paused, only the frame's end.
    void step();
    std::uint64_t stepCount() const { return stepsBegun(); }
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    // Asks the host to end the program.
    void requestQuit() { m_quitRequested = true; }
    bool isQuitRequested() const { return m_quitRequested; }
    // Takes the scene and the overlay's children off the stage, and destroys them.
    void clear();

    void render(Renderer& renderer);

private:
    void endFrame();
    void dropScene();

    Size m_frameSize{2048, 1152};
    double m_designHeight = 1152;
    double m_contentScale = 1;

    Ref<Scene> m_scene;
    Ref<Scene> m_nextScene;
    Ref<Layer> m_overlay;

    bool m_paused = false;
    bool m_quitRequested = false;
};

Stage& stage();

} // namespace engine
