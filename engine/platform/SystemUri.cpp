/*
 * Keeps the non-empty addresses passed to Open in one list, repeats included, and registers Clear
 * with RunStatics so the list can be emptied between runs.
 */
#include "engine/platform/SystemUri.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/RunStatics.h"

namespace engine {

namespace {
// The addresses opened are this run's.
[[maybe_unused]] const int RESET_FOR_NEXT_RUN = RunStatics::Add(&SystemUri::Clear);

std::vector<std::string>& Requests() {
    static std::vector<std::string> requests;
    return requests;
}
}  // namespace

void SystemUri::Open(const std::string& uri) {
    if (uri.empty()) {
        Debug::LogError("SystemUri: asked to open an empty address");
        return;
    }
    std::vector<std::string>& requests = Requests();
    // Searched before the push, or each address would be found. Opening a, a, b logs two lines and
    // stores three entries.
    if (std::find(requests.begin(), requests.end(), uri) == requests.end())
        Debug::Log("SystemUri: would open " + uri + " (the desktop build opens nothing)");
    requests.push_back(uri);
}

const std::vector<std::string>& SystemUri::Opened() {
    return Requests();
}

void SystemUri::Clear() {
    Requests().clear();
}

}  // namespace engine
