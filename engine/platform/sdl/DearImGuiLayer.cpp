/*
 * Feeds window input into one Dear ImGui context and draws one GUI frame per Draw call. Mouse
 * changes wait in a queue that ApplyMouse empties step by step at the start of a frame, while
 * keys, text and wheel movement go straight into ImGui's IO. Draw sets the size and time, applies
 * the mouse, then runs the pass through _gui between NewFrame and Render. Covers and WantsKeyboard
 * answer between frames, from what the last pass left behind.
 */
#include "engine/platform/sdl/DearImGuiLayer.h"

#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <system_error>

#include "engine/app/Log.h"

namespace landrix {
namespace {

// The face at the path, or null (logged) when it cannot be read.
ImFont* AddFont(ImGuiIO& io, const std::filesystem::path& path, float size) {
    std::error_code error;
    // An empty path means that no face was asked for, so it is not logged as an error.
    if (path.empty()) return nullptr;
    // The overload with an error code does not throw; a path that cannot be examined counts as not
    // found.
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::Error("Debug GUI font not found: " + path.string());
        return nullptr;
    }
    // Latin and Cyrillic, and the arrows and triangles the debug tools draw (foldouts, list moves, resets).
    static const ImWchar ranges[] = {0x0020, 0x00FF, 0x0400, 0x052F, 0x2190, 0x21FF, 0x25A0, 0x25FF,
                                     0x2DE0, 0x2DFF, 0xA640, 0xA69F, 0};
    // ImGui keeps the pointer to the ranges until it builds the atlas, so the array has to be
    // static.
    return io.Fonts->AddFontFromFileTTF(path.string().c_str(), size, nullptr, ranges);
}

void MapKeys(ImGuiIO& io) {
    const std::pair<ImGuiKey, SDL_Scancode> keys[] = {
        {ImGuiKey_Tab, SDL_SCANCODE_TAB},         {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
        {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT}, {ImGuiKey_UpArrow, SDL_SCANCODE_UP},
        {ImGuiKey_DownArrow, SDL_SCANCODE_DOWN},  {ImGuiKey_PageUp, SDL_SCANCODE_PAGEUP},
        {ImGuiKey_PageDown, SDL_SCANCODE_PAGEDOWN}, {ImGuiKey_Home, SDL_SCANCODE_HOME},
        {ImGuiKey_End, SDL_SCANCODE_END},         {ImGuiKey_Insert, SDL_SCANCODE_INSERT},
        {ImGuiKey_Delete, SDL_SCANCODE_DELETE},   {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
        {ImGuiKey_Space, SDL_SCANCODE_SPACE},     {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
        {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},   {ImGuiKey_KeyPadEnter, SDL_SCANCODE_KP_ENTER},
        {ImGuiKey_A, SDL_SCANCODE_A},             {ImGuiKey_C, SDL_SCANCODE_C},
        {ImGuiKey_V, SDL_SCANCODE_V},             {ImGuiKey_X, SDL_SCANCODE_X},
        {ImGuiKey_Y, SDL_SCANCODE_Y},             {ImGuiKey_Z, SDL_SCANCODE_Z},
    };
    // KeyMap holds indices into KeysDown, and Key fills that array by scancode, so the values here
    // must be scancodes too.
    for (const auto& [key, scancode] : keys) io.KeyMap[key] = scancode;
}

// Sets up the new context's input and fonts; returns the bold face, or null.
ImFont* SetUp(const GuiFonts& fonts) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    MapKeys(io);
    ImGui::StyleColorsDark();
    // The first font added is ImGui's default, so the regular face goes in before the bold one. If
    // it fails, the bold path is not tried and the built-in font serves for both.
    if (AddFont(io, fonts.Regular, fonts.PixelSize)) return AddFont(io, fonts.Bold, fonts.PixelSize);
    io.Fonts->AddFontDefault();
    return nullptr;
}

}  // namespace

// SetUp needs a current context, so _context must stay declared before _gui: members are
// initialised in the order of their declaration.
DearImGuiLayer::DearImGuiLayer(SDL_Renderer* renderer, const GuiFonts& fonts)
    : _context(ImGui::CreateContext()), _gui(SetUp(fonts)) {
    ImGui_ImplSDLRenderer_Init(renderer);
}

DearImGuiLayer::~DearImGuiLayer() {
    // The backend keeps its data in the context, so it is shut down while the context still
    // exists.
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui::DestroyContext(_context);
}

void DearImGuiLayer::MouseMoved(Vec2 position) {
    _mouse.push_back(MouseChange{position, std::nullopt});
}

void DearImGuiLayer::MouseButton(Vec2 position, bool down) {
    _mouse.push_back(MouseChange{position, down});
}

void DearImGuiLayer::Wheel(float x, float y) {
    ImGuiIO& io = ImGui::GetIO();
    // Wheel steps add up until the next frame uses them, so several events between two frames all
    // count.
    io.MouseWheelH += x;
    io.MouseWheel += y;
}

void DearImGuiLayer::Key(const SDL_KeyboardEvent& key) {
    ImGuiIO& io = ImGui::GetIO();
    const int scancode = key.keysym.scancode;
    if (scancode >= 0 && scancode < IM_ARRAYSIZE(io.KeysDown)) io.KeysDown[scancode] = key.type == SDL_KEYDOWN;
    const Uint16 mod = key.keysym.mod;
    io.KeyShift = (mod & KMOD_SHIFT) != 0;
    io.KeyCtrl = (mod & KMOD_CTRL) != 0;
    io.KeyAlt = (mod & KMOD_ALT) != 0;
    io.KeySuper = (mod & KMOD_GUI) != 0;
}

void DearImGuiLayer::Text(const char* utf8) {
    ImGui::GetIO().AddInputCharactersUTF8(utf8);
}

bool DearImGuiLayer::Covers(Vec2 position) const {
    const Rect area = _gui.WindowArea();
    // The right and bottom edges are outside, so the empty area from before the first pass covers
    // no position.
    const bool inside = position.x >= area.x && position.y >= area.y && position.x < area.x + area.width &&
                        position.y < area.y + area.height;
    return inside || ImGui::IsAnyItemActive();
}

bool DearImGuiLayer::WantsKeyboard() const {
    return ImGui::GetIO().WantTextInput;
}

void DearImGuiLayer::ApplyMouse() {
    ImGuiIO& io = ImGui::GetIO();
    // Moves are folded into the latest position, but a button change ends the intake for this
    // frame. With move, down, up queued, this frame takes the move and the down, and the next one
    // takes the up.
    while (!_mouse.empty()) {
        const MouseChange change = _mouse.front();
        _mouse.pop_front();
        io.MousePos = ImVec2(change.Position.x, change.Position.y);
        if (change.Down) {
            io.MouseDown[0] = *change.Down;
            return;
        }
    }
}

void DearImGuiLayer::Draw(const std::function<void(IGui&)>& draw, int width, int height, float deltaTime) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    // ImGui requires a time step above zero, so a delta of 0 becomes 0.001 seconds.
    io.DeltaTime = std::max(deltaTime, 1.0f / 1000.0f);
    ApplyMouse();
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui::NewFrame();
    _gui.RunPass(draw);
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace landrix
