#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Oxbrace {

// First in, first out over one vector whose storage is kept: once it has grown to a pool's size, taking
// and returning copies allocates nothing (a deque allocates a block every few dozen pushes).
template <class T>
class FifoQueue {
public:
    bool empty() const { return _head == _items.size(); }
    size_t size() const { return _items.size() - _head; }
    T& front() { return _items[_head]; }
    void emplace_back(T item) { _items.push_back(std::move(item)); }
    void pop_front() {
        ++_head;
        if (_head == _items.size()) {
            _items.clear();
            _head = 0;
        } else if (_head * 2 >= _items.size()) {
            _items.erase(_items.begin(), _items.begin() + static_cast<std::ptrdiff_t>(_head));
            _head = 0;
        }
    }
    auto begin() const { return _items.begin() + static_cast<std::ptrdiff_t>(_head); }
    auto end() const { return _items.end(); }
    template <class Pred>
    void erase_if(Pred pred) {
        _items.erase(std::remove_if(_items.begin() + static_cast<std::ptrdiff_t>(_head), _items.end(), pred),
                     _items.end());
    }

private:
    std::vector<T> _items;
    size_t _head = 0;
};

}  // namespace Oxbrace
