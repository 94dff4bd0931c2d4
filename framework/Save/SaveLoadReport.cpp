#include "framework/Save/SaveLoadReport.h"

#include "engine/core/Debug.h"
#include "engine/core/RunStatics.h"

namespace Oxbrace {

namespace {

std::set<std::string, std::less<>>& Keys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

[[maybe_unused]] const int RESET_FOR_NEXT_RUN = engine::RunStatics::Add(&SaveLoadReport::Reset);

}  // namespace

void SaveLoadReport::Note(std::string_view saveKey, std::string_view what) {
    Keys().emplace(saveKey);
    engine::Debug::LogError("SaveManager: record \"" + std::string(saveKey) + "\": " + std::string(what));
}

void SaveLoadReport::NoteLeftOut(std::string_view saveKey, std::string_view field, std::string_view value,
                                 std::string_view why) {
    Note(saveKey, "field '" + std::string(field) + "' holds " + std::string(value) + ", which " +
                      std::string(why) + "; it is left out");
}

const std::set<std::string, std::less<>>& SaveLoadReport::NotedKeys() {
    return Keys();
}

void SaveLoadReport::Reset() {
    Keys().clear();
}

}  // namespace Oxbrace
