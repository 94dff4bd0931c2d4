#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A native message box through SDL; answers with the index of the pressed button (0 when closed).
void ShowSdlMessageBox(const std::string& title, const std::string& message,
                       const std::vector<std::string>& buttons, std::function<void(int)> answer);

}  // namespace engine
