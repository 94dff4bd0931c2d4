#pragma once

#include <vector>

namespace Oxbrace {

// Any map-like container of key-value pairs: std::map, std::unordered_map, ordered maps.
template <class M>
concept Dictionary = requires(const M& dictionary) {
    typename M::key_type;
    typename M::mapped_type;
    dictionary.begin()->first;
    dictionary.begin()->second;
    dictionary.empty();
};

// Every key holding value, in the dictionary's own enumeration order.
template <Dictionary M>
std::vector<typename M::key_type> GetKeysByValue(const M& dictionary, const typename M::mapped_type& value) {
    std::vector<typename M::key_type> keys;
    for (const auto& [key, stored] : dictionary)
        if (stored == value) keys.push_back(key);
    return keys;
}

// The first key in enumeration order holding value; key is reset to its default when none does.
template <Dictionary M>
bool TryGetKeyByValue(const M& dictionary, const typename M::mapped_type& value, typename M::key_type& key) {
    for (const auto& [candidate, stored] : dictionary) {
        if (stored == value) {
            key = candidate;
            return true;
        }
    }
    key = typename M::key_type{};
    return false;
}

template <Dictionary M>
bool IsNullOrEmpty(const M* dictionary) {
    return dictionary == nullptr || dictionary->empty();
}

template <Dictionary M>
bool IsNullOrEmpty(const M& dictionary) {
    return dictionary.empty();
}

}  // namespace Oxbrace
