#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/platform/IPlatform.h"
#include "engine/platform/sdl/DearImGuiLayer.h"
#include "engine/platform/sdl/SdlDrawListRenderer.h"
#include "engine/platform/sdl/SdlEventTranslator.h"
#include "engine/platform/sdl/SdlHandles.h"

namespace landrix {

struct SdlPlatformSettings {
    std::string Title = "Landrix";
    int Width = 540;  // window units; the drawable may have more pixels on a high-DPI screen
    int Height = 960;
    bool Resizable = true;
    // The software renderer draws the same pixels on every machine and driver (what tests pin);
    // otherwise an accelerated renderer when there is one.
    bool SoftwareRenderer = false;
    GuiFonts Fonts{};
};

// The window backend: an SDL2 window drawn with SDL_Renderer, its events turned into touches,
// keys and application events, and Dear ImGui for the debug GUI. Works with the offscreen and
// dummy video drivers (no display). Pointer input over the debug GUI goes to the GUI only: a
// finger that goes down on it stays the GUI's until it lifts. The Application must outlive it.
class SdlPlatform final : public IPlatform {
public:
    SdlPlatform(Application& application, const SdlPlatformSettings& settings);
    ~SdlPlatform() override;

    std::shared_ptr<IClock> Clock() override { return _clock; }
    bool RunsInRealTime() const override { return true; }
    IInputSource& InputSource() override { return _input; }

    void PumpEvents() override;
    void Render(const DrawList& frame) override;
    void DrawGui(const std::function<void(IGui&)>& draw) override;
    std::shared_ptr<Texture> ReadPixels() override;
    void Present() override;
    void Shutdown() override;

    SDL_Window* Window() const { return _window.get(); }
    SDL_Renderer* Renderer() const { return _renderer.get(); }
    const WindowMetrics& Metrics() const { return _metrics; }
    // The debug GUI, made by the first DrawGui (a run without debug tools never starts ImGui);
    // null before.
    const DearImGuiLayer* GuiLayer() const { return _gui.get(); }
    // The renderer SDL chose ("software", "opengl", ...).
    std::string RendererName() const;
    // Handles one event as PumpEvents does (tests feed their own).
    void HandleEvent(const SDL_Event& event);

private:
    class QueuedInput final : public IInputSource {
    public:
        void Poll(std::vector<InputEvent>& events) override {
            events.insert(events.end(), Queued.begin(), Queued.end());
            Queued.clear();
        }
        std::vector<InputEvent> Queued;
    };

    void HandleWindowEvent(const SDL_WindowEvent& event);
    void Route(const InputEvent& event);
    void UpdateMetrics();
    // Where the mouse is, in drawable pixels from the top-left.
    Vec2 MousePixels() const;

    Application& _application;
    std::unique_ptr<SdlSubsystems> _video;
    SdlWindowPtr _window;
    SdlRendererPtr _renderer;
    std::unique_ptr<SdlDrawListRenderer> _drawer;
    std::unique_ptr<DearImGuiLayer> _gui;
    std::shared_ptr<IClock> _clock;
    GuiFonts _guiFonts;
    QueuedInput _input;
    SdlEventTranslator _translator;
    WindowMetrics _metrics;
    std::set<int> _guiFingers;
    std::vector<InputEvent> _translated;
    bool _minimized = false;
};

}  // namespace landrix
