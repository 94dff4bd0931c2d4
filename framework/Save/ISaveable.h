#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "framework/Save/SaveLoadReport.h"

namespace Oxbrace {

// A record whose state lives in the save file under its SaveKey.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    // Fixed and unique among the registered records.
    virtual std::string SaveKey() const = 0;
    // Set by the owner after every change of a saved field; cleared by the save service.
    virtual bool DataChanged() const = 0;
    virtual void SetDataChanged(bool changed) = 0;
    // The record text: the JSON of the owner's SaveData.
    virtual std::string GetData() const = 0;
    // The stored text; empty means the record starts from its defaults.
    virtual void SetData(const std::string& data) = 0;
    // Called once every registered record has received its text.
    virtual void OnAllDataLoaded() {}
};

// The usual body of SetData: an empty text gives a fresh record (returns false), otherwise what can be
// read of the text is read into `data`. A field of the wrong type keeps its default and an element that
// cannot be read is left out, each noted in the load report; a text that is not a record at all throws
// std::runtime_error naming the key, so the save service can start that record from its defaults.
template <class TData>
bool ReadSaveData(std::string_view text, TData& data, std::string_view saveKey) {
    if (text.empty()) {
        data = TData{};
        return false;
    }
    // Fields missing from the text take the record's defaults, never what the live record held.
    TData fresh{};
    std::string error;
    std::vector<std::string> problems;
    if (!engine::json::FromJsonLeniently(text, fresh, problems, &error)) {
        throw std::runtime_error("its text is not a record: " + error);
    }
    for (const std::string& problem : problems) SaveLoadReport::Note(saveKey, problem);
    data = std::move(fresh);
    return true;
}

}  // namespace Oxbrace
