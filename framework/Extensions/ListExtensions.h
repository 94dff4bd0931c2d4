#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Random.h"

namespace Oxbrace {

// Anything read and written by index that reports its count: vectors, arrays, deques, spans.
template <class L>
concept IndexedList = std::ranges::random_access_range<L> && std::ranges::sized_range<L> &&
    requires(L& list, std::size_t i) {
    list[i];
};

namespace detail {
template <IndexedList L>
int Count(const L& list) {
    return static_cast<int>(std::ranges::size(list));
}
}  // namespace detail

template <IndexedList L>
bool IsIndexOutOfList(const L& list, int index) {
    return index < 0 || index >= detail::Count(list);
}

template <IndexedList L>
bool IsNull(const L* list) {
    return list == nullptr;
}

template <IndexedList L>
bool IsEmpty(const L& list) {
    return detail::Count(list) <= 0;
}

template <IndexedList L>
bool IsNullOrEmpty(const L* list) {
    return list == nullptr || IsEmpty(*list);
}

template <IndexedList L>
bool IsNullOrEmpty(const L& list) {
    return IsEmpty(list);
}

// One integer draw over the whole list; nothing is drawn for an empty list.
template <IndexedList L>
std::ranges::range_value_t<L> RandomItem(const L& list) {
    if (IsEmpty(list)) throw std::out_of_range("Cannot select a random item from an empty list");
    return list[static_cast<std::size_t>(engine::Random::Range(0, detail::Count(list)))];
}

// The same single draw as RandomItem; the chosen item is taken out of the list.
template <IndexedList L>
requires requires(L& list) {
    list.erase(std::ranges::begin(list));
}
std::ranges::range_value_t<L> RemoveRandom(L& list) {
    if (IsEmpty(list)) throw std::out_of_range("Cannot remove a random item from an empty list");
    const int index = engine::Random::Range(0, detail::Count(list));
    auto at = std::ranges::begin(list) + index;
    std::ranges::range_value_t<L> item = std::move(*at);
    list.erase(at);
    return item;
}

template <IndexedList L>
void Swap(L& list, int i, int j) {
    for (int index : {i, j})
        if (IsIndexOutOfList(list, index))
            throw std::out_of_range("Cannot swap index " + std::to_string(index) + " in a list of " +
                                    std::to_string(detail::Count(list)) + " items");
    if (i == j) return;  // moving an item onto itself would leave it moved-from
    const auto a = static_cast<std::size_t>(i);
    const auto b = static_cast<std::size_t>(j);
    std::ranges::range_value_t<L> kept = std::move(list[a]);
    list[a] = std::move(list[b]);
    list[b] = std::move(kept);
}

// Forward Fisher-Yates: exactly one draw per item, so a seeded generator replays the same order.
template <IndexedList L>
void Shuffle(L& list) {
    for (int i = 0; i < detail::Count(list); ++i)
        Swap(list, i, engine::Random::Range(i, detail::Count(list)));
}

}  // namespace Oxbrace
