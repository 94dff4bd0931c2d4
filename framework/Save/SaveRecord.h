#pragma once

#include <string>

#include "engine/json/Json.h"
#include "framework/Save/ISaveable.h"

namespace Oxbrace {

// The one way to be a saved record, so that the save file's side of a manager is written once: the
// key, the changed flag and both directions of the record text live here.
//
// TOwner derives from SaveRecord<TOwner>, names its key in SAVE_KEY, keeps its saved fields in a nested
// SaveData held in the member `_saveData`, and befriends SaveRecord<TOwner> so that the text is read
// into and written from that member. What an owner does once its text is in (repairs, statuses worked
// out again, events) goes in OnSetData.
template <class TOwner>
class SaveRecord : public ISaveable {
public:
    std::string SaveKey() const final { return TOwner::SAVE_KEY; }
    bool DataChanged() const final { return _dataChanged; }
    void SetDataChanged(bool changed) final { _dataChanged = changed; }
    std::string GetData() const final { return engine::json::ToJson(Owner()._saveData); }
    // A text that the record refuses (one that does not fit it, see ReadSaveData, or one OnSetData throws
    // for) throws and leaves `_saveData` as it was.
    void SetData(const std::string& data) final {
        typename TOwner::SaveData& saveData = Owner()._saveData;
        typename TOwner::SaveData earlier = saveData;
        const bool hadText = ReadSaveData(data, saveData, SaveKey());
        try {
            OnSetData(hadText);
        } catch (...) {
            saveData = std::move(earlier);
            throw;
        }
    }

    // The saved fields as they stand (deduced, as the owner's SaveData is not complete here yet).
    const auto& GetSaveData() const { return Owner()._saveData; }

protected:
    // Runs at the end of SetData, once the text is in `_saveData`; `hadText` is false when the text was
    // empty and the record starts from its defaults. A value it refuses throws before it changes anything
    // else; the save service then starts the record from its defaults.
    virtual void OnSetData([[maybe_unused]] bool hadText) {}
    void MarkChanged() { _dataChanged = true; }

private:
    TOwner& Owner() { return static_cast<TOwner&>(*this); }
    const TOwner& Owner() const { return static_cast<const TOwner&>(*this); }

    bool _dataChanged = false;
};

}  // namespace Oxbrace
