#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticEvent.h"
#include "engine/json/SerializableDictionary.h"
#include "framework/Save/ISaveable.h"
#include "framework/Save/SaveFileStore.h"
#include "framework/Singleton/SingletonMono.h"

namespace Oxbrace {

// Keeps the registry of saved records, hands each its text at start-up and rewrites the whole save
// whenever any record reports a change: every few seconds of real time, on focus loss, pause and quit,
// and on request.
class SaveManager : public SingletonMono<SaveManager> {
public:
    using LoadDictionary = SaveFileStore::LoadDictionary;

    static constexpr const char* SAVE_NAME = SaveFileStore::SAVE_NAME;
    static constexpr const char* BACKUP_SAVE_NAME = SaveFileStore::BACKUP_SAVE_NAME;

    // Raised when a save cannot be written although the one before could (or it is the first of the run),
    // so that the player can be told once and not at every retry; never while the game quits, when
    // nobody would see it.
    static inline engine::StaticEvent<> OnSaveFailing;

    // Set in the scene.
    bool _autoSave = true;
    float _autoSaveInterval = 5;  // seconds of real time between periodic saves

    // Enters the record under its SaveKey; the same key again replaces the earlier record in its place.
    // The registry is shared by every instance and lives for the whole run.
    static void RegisterSaveData(ISaveable& data);
    // Emptied when the run ends (engine::RunStatics), as every run registers its own records.
    static void ClearRegistry();

    // Called before each step of every write of the save (see SaveFileStore::StepHook), for a program
    // that checks what a write stopped at each of its steps leaves behind. Empty: none.
    static void SetWriteStepHook(SaveFileStore::StepHook hook);
    // "S:K": the run kills itself before the K-th step (from 1) of its S-th write of the save (from 1).
    static constexpr const char* STOP_AT_SAVE_STEP_VARIABLE = "QUILLFEN_STOP_AT_SAVE_STEP";

    // Reads the save and hands every registered record its text ("" when it has none), then, with
    // `notification`, tells every record that all are loaded. A record that cannot take its text starts
    // from its defaults and the failure is reported with its key. When any record could not take all of
    // its text, the file it came from is kept aside (SaveFileStore) and those records are marked changed.
    void Load(bool notification);
    // Writes every record when any has changed; false when nothing changed or the write failed, in
    // which case the records stay changed and the next save tries again.
    bool Save(bool hasBackup);

protected:
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    struct Entry {
        ISaveable* record = nullptr;
        // Set for records that are engine components, which may be destroyed before the run ends.
        std::weak_ptr<engine::LifeToken> life;
        bool tracksLife = false;
        // Written in place of a destroyed record, so its progress is not dropped from the file.
        std::string lastText;
    };
    using Registry = engine::SerializableDictionary<std::string, Entry>;

    static Registry& Records();
    static SaveFileStore::StepHook& WriteStepHook();
    static ISaveable* Live(const Entry& entry);
    static SaveFileStore MakeStore();
    static void Report(const std::string& message);
    static void DeliverText(const std::string& key, ISaveable& record, const std::string& text);
    static void KeepWhatWasNotTaken(SaveFileStore& store);

    engine::Routine CRAutoSave();
    bool IsRegisteredInstance() const { return I() == this; }

    void NoteWrite(bool written);

    bool _needSaveInterupt = true;
    bool _writeFailing = false;
    bool _quitting = false;
};

}  // namespace Oxbrace
