#include "framework/Save/SaveManager.h"

#include <exception>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/RunStatics.h"
#include "engine/platform/Device.h"
#include "framework/Save/PathUtils.h"
#include "framework/Save/SaveLoadReport.h"

namespace Oxbrace {

namespace {
// Each run registers its own records; an entry of the last run would still carry that run's text.
[[maybe_unused]] const int RESET_FOR_NEXT_RUN = engine::RunStatics::Add(&SaveManager::ClearRegistry);
}  // namespace

SaveManager::Registry& SaveManager::Records() {
    static Registry registry;
    return registry;
}

void SaveManager::RegisterSaveData(ISaveable& data) {
    Entry entry;
    entry.record = &data;
    if (auto* component = dynamic_cast<engine::Component*>(&data)) {
        entry.life = component->Life();
        entry.tracksLife = true;
    }
    // The earlier text is carried over, so a replacement destroyed before the next load or save
    // still has its predecessor's progress to write.
    std::string key = data.SaveKey();
    if (const Entry* earlier = Records().Find(key)) entry.lastText = earlier->lastText;
    Records().Set(key, std::move(entry));
}

void SaveManager::ClearRegistry() {
    Records().Clear();
}

// A record that is not an engine component is returned unchecked, so it must outlive its entry.
ISaveable* SaveManager::Live(const Entry& entry) {
    if (!entry.tracksLife) return entry.record;
    auto life = entry.life.lock();
    return life && life->alive ? entry.record : nullptr;
}

SaveFileStore::StepHook& SaveManager::WriteStepHook() {
    static SaveFileStore::StepHook hook;
    return hook;
}

void SaveManager::SetWriteStepHook(SaveFileStore::StepHook hook) {
    WriteStepHook() = std::move(hook);
}

SaveFileStore SaveManager::MakeStore() {
    SaveFileStore store(PathUtils::GetDataPath(), engine::Device::UniqueIdentifier(),
                        [](const std::string& line) { engine::Debug::LogError(line); });
    if (WriteStepHook()) store.SetStepHook(WriteStepHook());
    return store;
}

void SaveManager::Report(const std::string& message) {
    engine::Debug::LogError(SaveFileStore::MESSAGE_PREFIX + message);
}

void SaveManager::DeliverText(const std::string& key, ISaveable& record, const std::string& text) {
    try {
        record.SetData(text);
        return;
    } catch (const std::exception& e) {
        SaveLoadReport::Note(key, std::string(e.what()) + "; it starts from its defaults");
    } catch (...) {
        SaveLoadReport::Note(key, "its text could not be taken; it starts from its defaults");
    }
    try {
        record.SetData("");
    } catch (...) {
        Report("record \"" + key + "\" failed to start from its defaults as well");
    }
}

void SaveManager::Load(bool notification) {
    SaveFileStore store = MakeStore();
    LoadDictionary stored = store.Load();
    SaveLoadReport::Reset();
    // Records may register others while they load; walk a snapshot of the keys.
    std::vector<std::string> keys;
    for (const auto& [key, entry] : Records()) keys.push_back(key);

    for (const std::string& key : keys) {
        const std::string* found = stored.Find(key);
        const std::string text = found ? *found : std::string();
        Entry* entry = Records().Find(key);
        entry->lastText = text;
        if (ISaveable* record = Live(*entry)) DeliverText(key, *record, text);
    }
    if (notification) {
        for (const std::string& key : keys) {
            const Entry* entry = Records().Find(key);
            ISaveable* record = entry ? Live(*entry) : nullptr;
            if (!record) continue;
            try {
                record->OnAllDataLoaded();
            } catch (const std::exception& e) {
                Report("record \"" + key + "\" failed after loading: " + e.what());
            } catch (...) {
                Report("record \"" + key + "\" failed after loading");
            }
        }
    }
    KeepWhatWasNotTaken(store);
}

// The file still holds what the records could not take; the next saves will not, so it is kept aside,
// and those records are written again as they are now.
void SaveManager::KeepWhatWasNotTaken(SaveFileStore& store) {
    const auto& noted = SaveLoadReport::NotedKeys();
    if (noted.empty()) return;
    store.KeepLoadedFile();
    for (const std::string& key : noted) {
        const Entry* entry = Records().Find(key);
        if (ISaveable* record = entry ? Live(*entry) : nullptr) record->SetDataChanged(true);
    }
    SaveLoadReport::Reset();
}

bool SaveManager::Save(bool hasBackup) {
    try {
        bool anyChanged = false;
        for (const auto& [key, entry] : Records()) {
            ISaveable* record = Live(entry);
            if (record && record->DataChanged()) {
                anyChanged = true;
                break;
            }
        }
        if (!anyChanged) return false;

        LoadDictionary container;
        std::vector<ISaveable*> taken;
        for (auto& [key, entry] : Records()) {
            if (ISaveable* record = Live(entry)) {
                entry.lastText = record->GetData();
                taken.push_back(record);
            }
            container.Set(key, entry.lastText);
        }
        const bool written = MakeStore().Save(container, hasBackup);
        NoteWrite(written);
        if (!written) return false;
        for (ISaveable* record : taken) record->SetDataChanged(false);
        return true;
    } catch (const std::exception& e) {
        Report(std::string("saving failed: ") + e.what());
        return false;
    }
}

void SaveManager::NoteWrite(bool written) {
    if (written) {
        _writeFailing = false;
        return;
    }
    if (_writeFailing) return;
    _writeFailing = true;
    if (!_quitting) OnSaveFailing();
}

void SaveManager::Start() {
    StartCoroutine(CRAutoSave());
}

engine::Routine SaveManager::CRAutoSave() {
    // Read once, so later edits of the interval do not affect the running loop. Turning _autoSave
    // off during a wait still allows one more save.
    const float interval = _autoSaveInterval;
    while (_autoSave) {
        co_await engine::WaitForSecondsRealtime(interval);
        Save(true);
    }
}

// Shares _needSaveInterupt with OnApplicationPause: if focus loss saves first, the pause that
// follows finds the flag false and skips its save. Regaining focus or resuming arms it again.
void SaveManager::OnApplicationFocus(bool hasFocus) {
    if (!IsRegisteredInstance()) return;
    if (hasFocus) {
        _needSaveInterupt = true;
    } else if (_needSaveInterupt) {
        _needSaveInterupt = false;
        Save(true);
    }
}

void SaveManager::OnApplicationPause(bool paused) {
    if (!IsRegisteredInstance()) return;
    if (!paused) {
        _needSaveInterupt = true;
    } else if (_needSaveInterupt) {
        _needSaveInterupt = false;
        Save(true);
    }
}

void SaveManager::OnApplicationQuit() {
    _quitting = true;
    if (IsRegisteredInstance()) Save(true);
}

}  // namespace Oxbrace
