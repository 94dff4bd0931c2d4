#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace Dastrel::Libs {

// One show request of a full-screen ad: its result goes out exactly once and its closing at most
// once, whatever order and number of events the SDK sends. It knows its showing by the impression id
// the SDK gave when asked to show, so that the late events of an earlier showing (one whose request was
// settled without them) never count for it.
class PendingShow {
public:
    PendingShow(uint64_t impression, std::function<void(bool)> action, std::function<void()> hidden)
        : _impression(impression), _action(std::move(action)), _hidden(std::move(hidden)) {}

    bool Answered() const { return _answered; }
    bool Displayed() const { return _displayed; }
    bool Closed() const { return _closed; }
    // The showing this request's ad is; 0 for a show refused before it began.
    uint64_t Impression() const { return _impression; }
    bool IsAbout(uint64_t impression) const { return impression == _impression; }

    // The first answer wins; later ones are dropped.
    void Answer(bool result) {
        if (_answered) return;
        _answered = true;
        auto action = std::move(_action);
        _action = nullptr;
        if (action) action(result);
    }
    // True on the first display of this request's own showing only.
    bool MarkDisplayed(uint64_t impression) {
        if (_displayed || !IsAbout(impression)) return false;
        _displayed = true;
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
    uint64_t _impression;
    std::function<void(bool)> _action;
    std::function<void()> _hidden;
    bool _answered = false;
    bool _displayed = false;
    bool _closed = false;
};

}  // namespace Dastrel::Libs
