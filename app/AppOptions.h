#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// The desktop build's platform switches.
struct AppOptions {
    bool headless = false;
    int frames = -1;
    std::string screenshotPath;
    int windowWidth = 540;
    int windowHeight = 1170;
    std::string dataDir;
    std::optional<unsigned> seed;
    std::string scriptPath;
    bool offline = false;
};

struct ParseResult {
    std::optional<AppOptions> options;  // empty when the arguments are wrong
    std::string error;
    bool helpRequested = false;
};

ParseResult ParseAppOptions(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace app
