#pragma once

#include <string>

#include "engine/audio/AddressableAssets.h"
#include "framework/Sound/SoundSO.h"

namespace Oxbrace {

// The sound assets that can be loaded by resource path or by address.
class SoundSOLibrary {
public:
    static engine::AddressableAssets<SoundSO>& Library();

    static void Register(const std::string& path, SoundSOPtr soundSO) {
        Library().Register(path, std::move(soundSO));
    }
    static SoundSOPtr Load(const std::string& path) { return Library().Load(path); }
    static engine::Task<SoundSOPtr> LoadAsync(const std::string& address) {
        return Library().LoadAsync(address);
    }
    static void Clear() { Library().Clear(); }
};

}  // namespace Oxbrace
