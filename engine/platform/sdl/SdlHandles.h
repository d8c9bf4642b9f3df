#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace landrix {

// SDL reported a failure; the message carries SDL_GetError().
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

template <class T, void (*Free)(T*)>
struct SdlDeleter {
    void operator()(T* handle) const {
        if (handle) Free(handle);
    }
};

using SdlWindowPtr = std::unique_ptr<SDL_Window, SdlDeleter<SDL_Window, SDL_DestroyWindow>>;
using SdlRendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_Renderer, SDL_DestroyRenderer>>;
using SdlTexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter<SDL_Texture, SDL_DestroyTexture>>;
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter<SDL_Surface, SDL_FreeSurface>>;
using TtfFontPtr = std::unique_ptr<TTF_Font, SdlDeleter<TTF_Font, TTF_CloseFont>>;

// One use of SDL subsystems: initialised when made, quit when destroyed (SDL counts the uses, so
// several may be alive at once).
class SdlSubsystems {
public:
    explicit SdlSubsystems(Uint32 flags) : _flags(flags) {
        if (SDL_InitSubSystem(flags) != 0) throw SdlError("SDL could not start");
    }
    ~SdlSubsystems() { SDL_QuitSubSystem(_flags); }
    SdlSubsystems(const SdlSubsystems&) = delete;
    SdlSubsystems& operator=(const SdlSubsystems&) = delete;

private:
    Uint32 _flags;
};

// One use of SDL2_ttf, counted like SdlSubsystems.
class TtfLibrary {
public:
    TtfLibrary() {
        if (TTF_Init() != 0) throw SdlError("SDL2_ttf could not start");
    }
    ~TtfLibrary() { TTF_Quit(); }
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
};

}  // namespace landrix
