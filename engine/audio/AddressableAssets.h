#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace engine {

// Shared assets of one kind, found by path (at once) or by address (later). The first load of an
// address completes at the start of the next frame, as a load from disk would; once it has completed,
// the asset stays in memory and later loads of that address complete within the call. Loading never
// releases anything. A library must outlive the worlds whose frames complete its loads (the game's
// libraries are static).
template <class T>
class AddressableAssets {
public:
    using Ptr = std::shared_ptr<T>;

    explicit AddressableAssets(std::string kind) : _kind(std::move(kind)) {}

    // Replaces whatever had that address.
    void Register(const std::string& address, Ptr asset) { _assets[address] = std::move(asset); }
    void Unregister(const std::string& address) {
        _assets.erase(address);
        _inMemory.erase(address);
    }
    void Clear() {
        _assets.clear();
        _inMemory.clear();
        _reportedMissing.clear();
    }
    bool Contains(const std::string& address) const { return _assets.count(address) != 0; }
    size_t Count() const { return _assets.size(); }
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const auto& [address, asset] : _assets) fn(address, asset);
    }

    // Null when nothing has that path.
    Ptr Load(const std::string& path) const {
        auto found = _assets.find(path);
        return found == _assets.end() ? nullptr : found->second;
    }

    // Completes with the asset, or with null (and one error line per address) when there is none.
    Task<Ptr> LoadAsync(const std::string& address) {
        if (_inMemory.count(address)) return Task<Ptr>::FromResult(Load(address));
        Task<Ptr> task;
        auto complete = [this, address, task]() mutable {
            Ptr asset = Load(address);
            if (asset)
                _inMemory.insert(address);
            else if (_reportedMissing.insert(address).second)
                Debug::LogError("no " + _kind + " at address '" + address + "'");
            task.SetResult(std::move(asset));
        };
        if (World::HasCurrent())
            World::Current().Post(std::move(complete));
        else
            complete();
        return task;
    }

private:
    std::string _kind;
    std::unordered_map<std::string, Ptr> _assets;
    std::unordered_set<std::string> _inMemory;
    std::unordered_set<std::string> _reportedMissing;
};

}  // namespace engine
