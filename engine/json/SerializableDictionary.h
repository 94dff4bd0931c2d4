#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "engine/json/JsonCodec.h"

namespace engine {

// A map that keeps its insertion order and is stored as three parallel arrays:
// {"_keyValues":[keys],"_keys":[keys],"_values":[values]}.
template <class K, class V>
class SerializableDictionary {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;
    using iterator = typename std::vector<Entry>::iterator;

    // Inserts at the end, or replaces the value of a present key where it stands.
    void Set(const K& key, V value) {
        if (V* present = Find(key)) {
            *present = std::move(value);
            return;
        }
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, std::move(value));
    }

    bool TryGet(const K& key, V& out) const {
        const V* present = Find(key);
        if (!present) return false;
        out = *present;
        return true;
    }

    V* Find(const K& key) {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }
    const V* Find(const K& key) const {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }

    bool Contains(const K& key) const { return _index.contains(key); }

    bool Remove(const K& key) {
        auto found = _index.find(key);
        if (found == _index.end()) return false;
        size_t position = found->second;
        _index.erase(found);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [entryKey, entryPosition] : _index) {
            if (entryPosition > position) --entryPosition;
        }
        return true;
    }

    void Clear() {
        _entries.clear();
        _index.clear();
    }

    size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }

    // Inserts a default value for a missing key.
    V& operator[](const K& key) {
        if (V* present = Find(key)) return *present;
        Set(key, V{});
        return _entries.back().second;
    }

    // Entries are (key, value) pairs in insertion order. Change values through these, never keys.
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    bool operator==(const SerializableDictionary& other) const { return _entries == other._entries; }

private:
    std::vector<Entry> _entries;
    std::map<K, size_t> _index;
};

namespace json {

// Readers pair "_keys" with "_values" by position and ignore "_keyValues" and any other member. A
// missing or null array means an empty map; pairs past the end of the shorter array have nothing to
// pair with and are dropped; a key that occurs twice takes the later value.
template <class K, class V>
struct JsonCodec<SerializableDictionary<K, V>> {
    using Dictionary = SerializableDictionary<K, V>;

    static Json Write(const Dictionary& dictionary) {
        Json keys = Json::array();
        Json values = Json::array();
        for (const auto& [key, value] : dictionary) {
            keys.push_back(JsonCodec<K>::Write(key));
            values.push_back(JsonCodec<V>::Write(value));
        }
        Json object = Json::object();
        object["_keyValues"] = keys;
        object["_keys"] = std::move(keys);
        object["_values"] = std::move(values);
        return object;
    }

    static bool Read(const Json& json, Dictionary& out, ReadContext& context) {
        if (json.is_null()) return true;
        if (!json.is_object()) return context.Fail("an object", json);
        const Json* keys = Member(json, "_keys", context);
        const Json* values = Member(json, "_values", context);
        if (context.Failed()) return false;
        Dictionary result;
        if (keys && values) {
            size_t pairs = std::min(keys->size(), values->size());
            for (size_t i = 0; i < pairs; ++i) {
                K key{};
                V value{};
                if (!ReadElement<K>("_keys", i, (*keys)[i], key, context) ||
                    !ReadElement<V>("_values", i, (*values)[i], value, context)) {
                    if (!context.IsLenient()) return false;
                    context.SetAside("the pair is left out");
                    continue;
                }
                result.Set(key, std::move(value));
            }
        }
        out = std::move(result);
        return true;
    }

private:
    // The array under `name`, or null when it is absent or null; reports any other type.
    static const Json* Member(const Json& object, const char* name, ReadContext& context) {
        auto found = object.find(name);
        if (found == object.end() || found->is_null()) return nullptr;
        if (!found->is_array()) {
            size_t mark = context.EnterField(name);
            context.Fail("an array", *found);
            context.Leave(mark);
            return nullptr;
        }
        return &*found;
    }

    template <class T>
    static bool ReadElement(const char* array, size_t index, const Json& json, T& out, ReadContext& context) {
        size_t fieldMark = context.EnterField(array);
        context.EnterIndex(index);
        bool ok = JsonCodec<T>::Read(json, out, context);
        context.Leave(fieldMark);
        return ok;
    }
};

}  // namespace json
}  // namespace engine
