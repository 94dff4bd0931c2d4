#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace sdk {

class ReviewOperation;

// The desktop's stand-in for the store's review card: a small dialog over the game with the stars and
// a close button. The launch that showed it ends when it closes. With nobody at the window (a
// headless run) it closes itself after a moment, as the ads do.
class ReviewCard : public engine::Component {
public:
    static constexpr float HEADLESS_SECONDS = 0.5f;
    static constexpr int SORTING_ORDER = 900;

    static ReviewCard& Show(std::shared_ptr<ReviewOperation> launch);
    void Close();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ReviewOperation> _launch;
    bool _byItself = false;
    double _shownAt = 0;
};

}  // namespace sdk
