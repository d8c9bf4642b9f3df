/*
 * Owns the window, its renderer and the debug GUI, and links them to the application. PumpEvents
 * sends each SDL event to the application, to the GUI or through the translator to Route, which
 * shares pointers out between the GUI and the input queue. For a picture, Render comes first,
 * DrawGui draws over it and Present shows it. After Shutdown the renderer is null, and the methods
 * that need it return without doing anything.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include "engine/async/PlayerLoop.h"
#include "engine/platform/StallCappedClock.h"
#include "engine/ui/Screen.h"

namespace landrix {
namespace {

bool IsPointer(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    return event.kind == Kind::PointerDown || event.kind == Kind::PointerMove || event.kind == Kind::PointerUp ||
           event.kind == Kind::PointerCancel;
}

// Falls back to software drawing when no accelerated renderer can be made. The result may still be
// null, which the constructor checks.
SDL_Renderer* MakeRenderer(SDL_Window* window, bool software) {
    if (software) return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) return renderer;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

SdlPlatform::SdlPlatform(Application& application, const SdlPlatformSettings& settings)
    : _application(application),
      _video(std::make_unique<SdlSubsystems>(SDL_INIT_VIDEO | SDL_INIT_EVENTS)),
      _clock(std::make_shared<StallCappedClock>()),
      _guiFonts(settings.Fonts) {
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.Resizable) flags |= SDL_WINDOW_RESIZABLE;
    _window.reset(SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   settings.Width, settings.Height, flags));
    if (!_window) throw SdlError("The window could not be made");
    _renderer.reset(MakeRenderer(_window.get(), settings.SoftwareRenderer));
    if (!_renderer) throw SdlError("The window's renderer could not be made");
    _drawer = std::make_unique<SdlDrawListRenderer>(_renderer.get());
    // Gives Screen its size before the first event or frame.
    UpdateMetrics();
}

SdlPlatform::~SdlPlatform() {
    // Shutdown may have run already; resetting empty pointers a second time does nothing.
    Shutdown();
}

std::string SdlPlatform::RendererName() const {
    SDL_RendererInfo info;
    if (!_renderer || SDL_GetRendererInfo(_renderer.get(), &info) != 0) return {};
    return info.name;
}

// Gives pixels from the top-left, the form Covers expects. In a window 800 units and 1600 pixels
// wide, x = 100 becomes 200.
Vec2 SdlPlatform::MousePixels() const {
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    const float sx = _metrics.Width > 0 ? static_cast<float>(_metrics.PixelWidth) / static_cast<float>(_metrics.Width) : 1.0f;
    const float sy = _metrics.Height > 0 ? static_cast<float>(_metrics.PixelHeight) / static_cast<float>(_metrics.Height) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

void SdlPlatform::UpdateMetrics() {
    WindowMetrics metrics;
    SDL_GetWindowSize(_window.get(), &metrics.Width, &metrics.Height);
    // If the renderer cannot tell its size, one window unit is taken as one pixel.
    if (SDL_GetRendererOutputSize(_renderer.get(), &metrics.PixelWidth, &metrics.PixelHeight) != 0) {
        metrics.PixelWidth = metrics.Width;
        metrics.PixelHeight = metrics.Height;
    }
    _metrics = metrics;
    // Screen is told only of a real change, not of each call.
    if (Screen::Width() != metrics.PixelWidth || Screen::Height() != metrics.PixelHeight)
        Screen::SetResolution(metrics.PixelWidth, metrics.PixelHeight);
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(_window.get());
    // When the display or its DPI is unknown, Screen keeps the value it had.
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) Screen::SetDpi(dpi);
}

void SdlPlatform::PumpEvents() {
    if (!_renderer) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

void SdlPlatform::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            _application.Quit(0);
            return;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            return;
        case SDL_APP_DIDENTERBACKGROUND:
            _application.NotifyPauseChanged(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            _application.NotifyPauseChanged(false);
            return;
        case SDL_MOUSEWHEEL:
            // A wheel turn over the GUI stops here, so it does not also scroll the application.
            if (_gui && _gui->Covers(MousePixels())) {
                _gui->Wheel(event.wheel.preciseX, event.wheel.preciseY);
                return;
            }
            break;
        case SDL_TEXTINPUT:
            // Typed text goes only to the GUI; without one it is dropped.
            if (_gui) _gui->Text(event.text.text);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!_gui) break;
            // The GUI sees every key press and release that comes after it is made, even with no
            // text field in focus, so its key state stays current. The translator gets the key
            // only when no field is taking text.
            _gui->Key(event.key);
            if (_gui->WantsKeyboard()) return;
            break;
        default:
            break;
    }
    // One SDL event can give two engine events, as with a mirrored finger, and each is routed by
    // its own finger id.
    _translated.clear();
    _translator.Translate(event, _metrics, _translated);
    for (const auto& translated : _translated) Route(translated);
}

void SdlPlatform::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _application.NotifyFocusChanged(true);
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _application.NotifyFocusChanged(false);
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag makes pause and resume come in pairs: minimized, restored and then shown
            // gives one pause and one resume.
            if (!std::exchange(_minimized, true)) _application.NotifyPauseChanged(true);
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (std::exchange(_minimized, false)) _application.NotifyPauseChanged(false);
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateMetrics();
            return;
        case SDL_WINDOWEVENT_CLOSE:
            _application.Quit(0);
            return;
        default:
            return;
    }
}

// Whoever gets a finger's press keeps that finger until its release. A drag begun in the
// application stays there when it crosses the GUI, and a slider drag stays with the GUI when it
// leaves the window.
void SdlPlatform::Route(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (!IsPointer(event) || !_gui) {
        _input.Queued.push_back(event);
        return;
    }
    const Vec2 topLeft = SdlEventTranslator::ToTopLeft(event.position, _metrics);
    bool gui = false;
    if (event.kind == Kind::PointerDown) {
        gui = _gui->Covers(topLeft);
        if (gui) _guiFingers.insert(event.fingerId);
    } else {
        gui = _guiFingers.count(event.fingerId) > 0;
        // Ownership is read before it is erased, so the release or cancel itself still reaches the
        // GUI.
        if (event.kind != Kind::PointerMove) _guiFingers.erase(event.fingerId);
    }
    if (gui && event.kind != Kind::PointerMove) {
        // A cancelled pointer counts as a release here, since only PointerDown passes true;
        // otherwise the GUI's button would stay down.
        _gui->MouseButton(topLeft, event.kind == Kind::PointerDown);
    } else if (gui || event.fingerId == 0) {
        // Finger 0 moves the GUI's pointer even when the application owns it, so hovering works.
        // Moves of other fingers reach the GUI only when it owns them.
        _gui->MouseMoved(topLeft);
    }
    if (!gui) _input.Queued.push_back(event);
}

void SdlPlatform::Render(const DrawList& frame) {
    if (!_renderer) return;
    // The draw state may be left over from the last frame, so it is set anew before the window is
    // cleared to opaque black.
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    SDL_RenderClear(_renderer.get());
    _drawer->Draw(frame);
}

void SdlPlatform::DrawGui(const std::function<void(IGui&)>& draw) {
    if (!_renderer) return;
    const PlayerLoop* loop = PlayerLoop::TryMain();
    // Without a running player loop there is no measured time, so a frame counts as 1/60 of a
    // second.
    const float delta = loop ? loop->TimeValues().unscaledDeltaTime : 1.0f / 60.0f;
    // The layer is made at the first call, so until then no ImGui context exists and pointers and
    // keys go to the application alone.
    if (!_gui) _gui = std::make_unique<DearImGuiLayer>(_renderer.get(), _guiFonts);
    _gui->Draw(draw, _metrics.PixelWidth, _metrics.PixelHeight, delta);
}

// Reads what has been drawn so far, so it belongs before Present: SDL does not promise the back
// buffer's content afterwards. Returns null when the size or the pixels cannot be read.
std::shared_ptr<Texture> SdlPlatform::ReadPixels() {
    if (!_renderer) return nullptr;
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(_renderer.get(), &width, &height) != 0) return nullptr;
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The pitch is exactly one row of Color32, so SDL fills the vector without gaps.
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             width * static_cast<int>(sizeof(Color32))) != 0) {
        return nullptr;
    }
    auto image = std::make_shared<Texture>(width, height, "window");
    image->SetPixels(std::move(pixels));
    return image;
}

void SdlPlatform::Present() {
    if (_renderer) SDL_RenderPresent(_renderer.get());
}

// The order follows the dependencies: the GUI and the drawer hold textures of the renderer, the
// renderer draws to the window, and the window needs the video subsystem. Destroying the renderer
// first would free those textures before their handles do.
void SdlPlatform::Shutdown() {
    _gui.reset();
    _drawer.reset();
    _renderer.reset();
    _window.reset();
    _video.reset();
}

}  // namespace landrix
