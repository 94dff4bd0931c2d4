/*
 * Locates the asset folder once, on first need, and resolves and reads files relative to it.
 */
#include "engine/platform/Assets.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {
// Empty means not chosen yet, so setting an empty root makes the next Root call search again.
std::string g_root;

std::string FindRoot() {
    // A variable set to nothing counts as unset.
    if (const char* env = std::getenv("QUILLFEN_ASSETS_DIR"); env && *env) return env;
#ifdef QUILLFEN_ASSETS_DIR
    if (fs::is_directory(QUILLFEN_ASSETS_DIR)) return QUILLFEN_ASSETS_DIR;
#endif
    // readlink adds no terminator, so the length comes from n.
    char exe[4096] = {};
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) return (fs::path(std::string(exe, static_cast<size_t>(n))).parent_path() / "assets").string();
    return "assets";
}
}  // namespace

const std::string& Assets::Root() {
    if (g_root.empty()) g_root = FindRoot();
    return g_root;
}

void Assets::SetRoot(std::string root) {
    g_root = std::move(root);
}

std::string Assets::PathOf(const std::string& relative) {
    return (fs::path(Root()) / relative).string();
}

std::optional<std::string> Assets::ReadText(const std::string& relative) {
    std::ifstream in(PathOf(relative), std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file yields an empty string; nullopt means it could not be opened.
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace engine
