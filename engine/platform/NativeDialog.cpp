/*
 * Passes each dialog to the one installed handler, which then owns the answer callback; with none
 * set, it logs the dialog and answers 0.
 */
#include "engine/platform/NativeDialog.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

namespace {
NativeDialog::Handler& CurrentHandler() {
    static NativeDialog::Handler handler;
    return handler;
}
}  // namespace

void NativeDialog::SetHandler(Handler handler) {
    CurrentHandler() = std::move(handler);
}

void NativeDialog::Show(const std::string& title, const std::string& message,
                        const std::vector<std::string>& buttons, std::function<void(int)> answer) {
    if (CurrentHandler()) {
        CurrentHandler()(title, message, buttons, std::move(answer));
        return;
    }
    Debug::Log("Dialog: " + title + ": " + message);
    // Posted, not called here, so Show returns before the answer arrives. Without a current world
    // the callback never runs.
    if (answer && World::HasCurrent()) World::Current().Post([answer] { answer(0); });
}

}  // namespace engine
