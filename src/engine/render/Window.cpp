/*
 * Opens an SDL window with an OpenGL ES 2 context and shows the stage in it, or paints the stage
 * into a bitmap. Both ways of opening start SDL's video first and construct the Window next, so
 * that its destructor stops the video again if a later step fails. Painting and mouse input share
 * one centred rectangle with the shape of the stage's frame, so a click meets what is drawn under
 * it.
 */
#include "engine/render/Window.h"

#include "engine/base/Log.h"
#include "engine/graph/Stage.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {
namespace {

// The largest size of that shape within the room, in whole pixels.
Size fitted(Size shape, Size room) {
    // The smaller ratio decides, so neither side exceeds the room: 1600 by 900 in 800 by 800
    // scales by 0.5 to 800 by 450.
    const Size size = shape * std::min(room.width / shape.width, room.height / shape.height);
    return {std::round(size.width), std::round(size.height)};
}

Size reducedToDisplay(Size wanted) {
    SDL_Rect usable{};
    // The wanted size also stands when the bounds cannot be read. A size that fits is not
    // enlarged.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || (wanted.width <= usable.w && wanted.height <= usable.h))
        return wanted;
    return fitted(wanted, {static_cast<double>(usable.w), static_cast<double>(usable.h)});
}

bool startVideo() {
    // The host decides what a signal means.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Lets the click that focuses the window count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        return true;
    log::error("cannot use the display: {}", SDL_GetError());
    return false;
}

// What SDL falls back to when there is no display.
bool isOffscreenByAccident() {
    // With the hint set, the offscreen driver was asked for and is no accident.
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

std::unique_ptr<Window> Window::open(const std::string& title, Size pixels, bool fullscreen) {
    if (!startVideo())
        return nullptr;
    // From here on, an early return destroys the window and so balances startVideo().
    std::unique_ptr<Window> window(new Window);
    if (isOffscreenByAccident()) {
        log::error("there is no display to open a window on");
        return nullptr;
    }
    const std::uint32_t flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!window->create(title, reducedToDisplay(pixels), flags))
        return nullptr;
    SDL_GL_SetSwapInterval(1);
    return window;
}

std::unique_ptr<Window> Window::openOffscreen() {
    // SDL picks its driver while video starts, so this comes first. The override priority beats a
    // driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (!startVideo())
        return nullptr;
    std::unique_ptr<Window> window(new Window);
    // One pixel is enough, because capture() paints at the stage's frame size, not the window's.
    return window->create({}, {1, 1}, SDL_WINDOW_HIDDEN) ? std::move(window) : nullptr;
}

bool Window::create(const std::string& title, Size pixels, std::uint32_t flags) {
    constexpr std::array<std::pair<SDL_GLattr, int>, 9> kAttributes{{
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_ALPHA_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 24},
        {SDL_GL_STENCIL_SIZE, 8},
    }};
    // SDL applies these to windows and contexts created afterwards.
    for (const auto& [attribute, value] : kAttributes)
        SDL_GL_SetAttribute(attribute, value);

    m_window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(pixels.width),
                         static_cast<int>(pixels.height), flags | SDL_WINDOW_OPENGL);
    // Whichever of the two fails, the destructor releases what was made.
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    if (!m_context) {
        log::error("cannot open a window with OpenGL ES 2: {}", SDL_GetError());
        return false;
    }
    m_renderer = std::make_unique<Renderer>();
    return true;
}

Window::~Window() {
    // The renderer goes first, while its context still exists; the context goes before its window.
    m_renderer.reset();
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    // At least one pixel each way keeps the scale in fitted() above zero.
    return {std::max<double>(width, 1), std::max<double>(height, 1)};
}

Rect Window::viewport() const {
    const Size room = pixelSize();
    const Size size = fitted(stage().frameSize(), room);
    // Whole pixels again: a 960 by 640 frame in 1000 by 700 becomes 1000 by 667, with 16 pixels
    // below it and 17 above.
    return {{std::floor((room.width - size.width) / 2), std::floor((room.height - size.height) / 2)}, size};
}

Vec2 Window::toWorld(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    const Rect picture = viewport();
    // Mouse events count in window units, which can be larger than pixels, so the position passes
    // through as a fraction of the window. The half aims at the middle of a unit, and the
    // subtraction from 1 turns y upwards. A point on the black bars ends up outside the visible
    // size.
    const Vec2 inPicture = pixelSize().at({(x + 0.5) / width, 1 - (y + 0.5) / height}) - picture.origin;
    return stage().visibleSize().at({inPicture.x / picture.size.width, inPicture.y / picture.size.height});
}

void Window::setIcon(const std::string& picturePath) {
    if (SDL_Surface* icon = IMG_Load(picturePath.c_str())) {
        SDL_SetWindowIcon(m_window, icon);
        // SDL keeps its own copy of the icon. A picture that does not load leaves the icon as it
        // was.
        SDL_FreeSurface(icon);
    }
}

void Window::present() {
    m_renderer->paintWindow(viewport(), stage().visibleSize(), [this] { stage().render(*m_renderer); });
    SDL_GL_SwapWindow(m_window);
}

Bitmap Window::capture() {
    return m_renderer->paintBitmap(stage().frameSize(), stage().visibleSize(), [this] { stage().render(*m_renderer); });
}

} // namespace engine
