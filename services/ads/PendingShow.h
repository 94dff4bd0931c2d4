#pragma once

#include <cstdint>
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
    // The showing this request's ad became; set by its first display.
    uint64_t Impression() const { return _impression; }
    // An event about another showing (an earlier ad's late reward or closing) is not this request's.
    bool IsAbout(uint64_t impression) const { return !_displayed || impression == _impression; }

    // The first answer wins; later ones are dropped.
    void Answer(bool result) {
        if (_answered) return;
        _answered = true;
        auto action = std::move(_action);
        _action = nullptr;
        if (action) action(result);
    }
    // True on the first display only.
    bool MarkDisplayed(uint64_t impression) {
        if (_displayed) return false;
        _displayed = true;
        _impression = impression;
        return true;
    }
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
    uint64_t _impression = 0;
    bool _answered = false;
    bool _displayed = false;
    bool _closed = false;
};

}  // namespace Dastrel::Libs
