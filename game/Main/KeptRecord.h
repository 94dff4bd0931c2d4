#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "framework/Save/ISaveable.h"

namespace Quillfen {

// Holds the stored text of a record whose owner this build does not have, and writes it back as it
// came, so that no saved progress is lost.
class KeptRecord : public Oxbrace::ISaveable {
public:
    explicit KeptRecord(std::string saveKey) : _saveKey(std::move(saveKey)) {}

    // One per key for the whole run, so the save service never holds a record that is gone.
    static KeptRecord& For(const std::string& saveKey) {
        static std::map<std::string, std::unique_ptr<KeptRecord>> kept;
        auto& slot = kept[saveKey];
        if (!slot) slot = std::make_unique<KeptRecord>(saveKey);
        return *slot;
    }

    std::string SaveKey() const override { return _saveKey; }
    bool DataChanged() const override { return false; }
    void SetDataChanged(bool) override {}
    std::string GetData() const override { return _text; }
    void SetData(const std::string& data) override { _text = data; }

private:
    std::string _saveKey;
    std::string _text;
};

}  // namespace Quillfen
