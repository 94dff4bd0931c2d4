#pragma once

#include <functional>
#include <utility>

namespace Dastrel::Libs {

// One show request of a full-screen ad: its result goes out exactly once and its closing at most
// once, whatever order and number of events the SDK sends.
class PendingShow {
public:
    PendingShow(std::function<void(bool)> action, std::function<void()> hidden)
        : _action(std::move(action)), _hidden(std::move(hidden)) {}

    bool Answered() const { return _answered; }
    bool Displayed() const { return _displayed; }
    bool Closed() const { return _closed; }

    // The first answer wins; later ones are dropped.
    void Answer(bool result) {
        if (_answered) return;
        _answered = true;
        auto action = std::move(_action);
        _action = nullptr;
        if (action) action(result);
    }
    void MarkDisplayed() { _displayed = true; }
    void Close() {
        if (_closed) return;
        _closed = true;
        auto hidden = std::move(_hidden);
        _hidden = nullptr;
        if (hidden) hidden();
    }

private:
    std::function<void(bool)> _action;
    std::function<void()> _hidden;
    bool _answered = false;
    bool _displayed = false;
    bool _closed = false;
};

}  // namespace Dastrel::Libs
