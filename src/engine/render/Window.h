#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

struct SDL_Window;

namespace engine {

// Where the stage is shown: a window with a GL context and a renderer. The picture keeps its shape, between black bars.
// There is one at a time.
class Window {
public:
    // Each gives null, with a logged error, when the system cannot provide it.
    // The size is reduced, keeping its shape, to fit the display.
    static std::unique_ptr<Window> open(const std::string& title, Size pixels, bool fullscreen);
    // For screenshots; it needs no display.
    static std::unique_ptr<Window> openOffscreen();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Size pixelSize() const;
    // From the coordinates of a mouse event.
    Vec2 toWorld(int x, int y) const;
    void setIcon(const std::string& picturePath);

    // Draws the stage and shows it, at the display's next refresh where the driver can wait for that.
    void present();
    // The stage, at its frame size.
    Bitmap capture();
    Renderer& renderer() { return *m_renderer; }

private:
    Window() = default;

    bool create(const std::string& title, Size pixels, std::uint32_t flags);
    Rect viewport() const;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<Renderer> m_renderer;
};

} // namespace engine
