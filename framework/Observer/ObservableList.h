#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace Oxbrace {

// A list that tells its listeners about every change: after each mutation OnListChanged receives the
// whole list as it now stands and the items that came in or went out. Reads raise nothing.
template <class T>
class ObservableList {
public:
    // (the list after the change, the changed items)
    engine::Event<const std::vector<T>&, const std::vector<T>&> OnListChanged;

    ObservableList() = default;
    // Takes the given list over as its own storage.
    explicit ObservableList(std::vector<T> initList) : _list(std::move(initList)) {}

    // Listeners are bound to this holder; a copy would quietly share or lose them.
    ObservableList(const ObservableList&) = delete;
    ObservableList& operator=(const ObservableList&) = delete;
    ObservableList(ObservableList&&) = default;
    ObservableList& operator=(ObservableList&&) = default;

    const T& operator[](int index) const { return _list[CheckedIndex(index, "read")]; }
    // The write of the indexer: storing the value already held (an absent one never counts as held)
    // changes nothing and raises nothing.
    void Set(int index, T value) {
        const std::size_t at = CheckedIndex(index, "write");
        if (!IsAbsent(_list[at]) && _list[at] == value) return;
        _list[at] = value;
        Notify([&] { return std::vector<T>{std::move(value)}; });
    }

    const std::vector<T>& ReadOnlyList() const { return _list; }
    int Count() const { return static_cast<int>(_list.size()); }
    bool Contains(const T& value) const {
        return std::find(_list.begin(), _list.end(), value) != _list.end();
    }
    // -1 when absent.
    int IndexOf(const T& item) const {
        auto it = std::find(_list.begin(), _list.end(), item);
        return it == _list.end() ? -1 : static_cast<int>(it - _list.begin());
    }
    void ForEach(const std::function<void(const T&)>& action) const {
        for (const T& item : _list) action(item);
    }

    void Add(T item) {
        _list.push_back(item);
        Notify([&] { return std::vector<T>{std::move(item)}; });
    }
    template <std::ranges::input_range C>
    void AddRange(const C& collection) {
        std::vector<T> items(std::ranges::begin(collection), std::ranges::end(collection));
        _list.insert(_list.end(), items.begin(), items.end());
        Notify([&] { return std::move(items); });
    }
    // index may equal Count (appends).
    void Insert(int index, T item) {
        const std::size_t at = CheckedInsertIndex(index);
        _list.insert(_list.begin() + static_cast<std::ptrdiff_t>(at), item);
        Notify([&] { return std::vector<T>{std::move(item)}; });
    }
    template <std::ranges::input_range C>
    void InsertRange(int index, const C& collection) {
        const std::size_t at = CheckedInsertIndex(index);
        std::vector<T> items(std::ranges::begin(collection), std::ranges::end(collection));
        _list.insert(_list.begin() + static_cast<std::ptrdiff_t>(at), items.begin(), items.end());
        Notify([&] {
            auto first = _list.begin() + static_cast<std::ptrdiff_t>(at);
            return std::vector<T>(first, first + static_cast<std::ptrdiff_t>(items.size()));
        });
    }
    // Removes the first equal item. The item is reported whether or not it was there.
    void Remmove(const T& item) {
        // Copied first: `item` may be an element of this list, which the erase moves or destroys.
        T removed = item;
        auto it = std::find(_list.begin(), _list.end(), removed);
        if (it != _list.end()) _list.erase(it);
        Notify([&] { return std::vector<T>{std::move(removed)}; });
    }
    void RemoveAt(int index) {
        const std::size_t at = CheckedIndex(index, "remove");
        T removed = std::move(_list[at]);
        _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(at));
        Notify([&] { return std::vector<T>{std::move(removed)}; });
    }
    void RemoveRange(int index, int count) {
        if (index < 0 || count < 0 || index > Count() - count)
            throw std::out_of_range("ObservableList: cannot remove " + std::to_string(count) +
                                    " items at index " + std::to_string(index) + " from a list of " +
                                    std::to_string(Count()));
        auto first = _list.begin() + index;
        auto last = first + count;
        std::vector<T> removed(std::make_move_iterator(first), std::make_move_iterator(last));
        _list.erase(first, last);
        Notify([&] { return std::move(removed); });
    }
    // Every item that satisfies the predicate goes, tested once each against the list as it was.
    void RemoveAll(const std::function<bool(const T&)>& predicate) {
        const std::vector<T> before = _list;
        std::vector<T> removed;
        for (const T& item : before) {
            if (!predicate(item)) continue;
            auto it = std::find(_list.begin(), _list.end(), item);
            if (it != _list.end()) _list.erase(it);
            removed.push_back(item);
        }
        Notify([&] { return std::move(removed); });
    }
    void Clear() {
        std::vector<T> before = std::move(_list);
        _list.clear();
        Notify([&] { return std::move(before); });
    }
    // Replaces the whole list; the list it replaced is reported as the changed items.
    void ForceSetList(std::vector<T> list) {
        std::vector<T> previous = std::exchange(_list, std::move(list));
        Notify([&] { return std::move(previous); });
    }
    void SetListWithoutNotify(std::vector<T> list) { _list = std::move(list); }

private:
    static bool IsAbsent(const T& value) {
        if constexpr (requires {
                          { value == nullptr } -> std::convertible_to<bool>;
                      })
            return value == nullptr;
        else
            return false;
    }

    std::size_t CheckedIndex(int index, const char* what) const {
        if (index < 0 || index >= Count())
            throw std::out_of_range(std::string("ObservableList: cannot ") + what + " index " +
                                    std::to_string(index) + " of a list of " + std::to_string(Count()));
        return static_cast<std::size_t>(index);
    }
    std::size_t CheckedInsertIndex(int index) const {
        if (index < 0 || index > Count())
            throw std::out_of_range("ObservableList: cannot insert at index " + std::to_string(index) +
                                    " of a list of " + std::to_string(Count()));
        return static_cast<std::size_t>(index);
    }

    // The changed items are only gathered when somebody listens.
    template <class MakeChanged>
    void Notify(MakeChanged&& makeChanged) {
        if (OnListChanged.Empty()) return;
        const std::vector<T> changed = makeChanged();
        OnListChanged.Invoke(_list, changed);
    }

    std::vector<T> _list;
};

}  // namespace Oxbrace
