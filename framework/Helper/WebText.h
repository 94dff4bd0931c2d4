#pragma once

#include <functional>
#include <string>

namespace Oxbrace {

// What a download produced. `status` is the HTTP status, 0 when no answer arrived; `error` says why the
// transfer itself failed (empty when it did not).
struct WebText {
    int status = 0;
    std::string text;
    std::string error;
    std::string contentType;
};

// Fetches one address and waits for the whole answer. The game libraries never download; the authoring
// tool passes one built on its HTTP client and tests pass a fake.
using TextFetcher = std::function<WebText(const std::string& url)>;

}  // namespace Oxbrace
