/*
 * Opens the first library name that loads and looks up functions in it, keeping any failure as
 * text.
 */
#include "engine/sdl/SdlLibrary.h"

#include <SDL.h>

namespace engine {

SdlLibrary::SdlLibrary(std::initializer_list<const char*> names) {
    std::string tried;
    for (const char* name : names) {
        _handle = SDL_LoadObject(name);
        if (_handle) return;
        // Copied at once, because the next failed load replaces SDL's message.
        tried += (tried.empty() ? "" : "; ") + std::string(SDL_GetError());
    }
    _error = "cannot be loaded (" + tried + ")";
}

void* SdlLibrary::Find(const char* name) {
    if (!_handle) return nullptr;
    void* found = SDL_LoadFunction(_handle, name);
    if (!found) _error = std::string("has no function ") + name;
    return found;
}

}  // namespace engine
