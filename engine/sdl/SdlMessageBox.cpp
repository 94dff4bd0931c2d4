/*
 * Shows a modal SDL message box and posts the pressed button's index to the current World.
 */
#include "engine/sdl/SdlMessageBox.h"

#include <SDL.h>

#include "engine/core/World.h"

namespace engine {

void ShowSdlMessageBox(const std::string& title, const std::string& message,
                       const std::vector<std::string>& buttons, std::function<void(int)> answer) {
    std::vector<SDL_MessageBoxButtonData> data;
    // Each button's id is its index, so SDL hands back the answer directly; Return presses button
    // 0.
    for (size_t i = 0; i < buttons.size(); ++i)
        data.push_back({i == 0 ? static_cast<Uint32>(SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT) : 0u,
                        static_cast<int>(i), buttons[i].c_str()});
    SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,    nullptr,     title.c_str(), message.c_str(),
                           static_cast<int>(data.size()), data.data(), nullptr};
    int pressed = 0;
    // SDL gives -1 when the box is closed without a choice; that and a failure both become 0.
    if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0) pressed = 0;
    // Answer on the next frame, as a platform dialog's callback would arrive.
    if (answer && World::HasCurrent()) World::Current().Post([answer, pressed] { answer(pressed); });
}

}  // namespace engine
