#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The platform's own message box. The desktop build installs one on SDL; without it (headless) the
// first button is taken on the next frame and the dialog is only logged.
class NativeDialog {
public:
    // Answers with the index of the pressed button.
    using Handler =
        std::function<void(const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttons, std::function<void(int)> answer)>;

    static void Show(const std::string& title, const std::string& message,
                     const std::vector<std::string>& buttons, std::function<void(int)> answer);
    static void SetHandler(Handler handler);
};

}  // namespace engine
