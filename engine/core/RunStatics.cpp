#include "engine/core/RunStatics.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Entry {
    int handle;
    RunStatics::Reset reset;
};

// Made on the first Add, so it outlives every static that adds itself while the program starts.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

int g_nextHandle = 0;

}  // namespace

int RunStatics::Add(Reset reset) {
    const int handle = ++g_nextHandle;
    Entries().push_back({handle, std::move(reset)});
    return handle;
}

void RunStatics::Remove(int handle) {
    auto& entries = Entries();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [handle](const Entry& e) { return e.handle == handle; }),
                  entries.end());
}

void RunStatics::ResetAll() {
    // A reset may add or remove entries (a singleton made again); the list as it was is run.
    const std::vector<Entry> entries = Entries();
    for (const Entry& entry : entries)
        if (entry.reset) entry.reset();
}

}  // namespace engine
