#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens and callbacks. Tweens added to it leave the manager and are owned and
// driven by the sequence; their own delays and loops play inside their place on the timeline.
// Items are added before the sequence starts playing.
class Sequence final : public Tween {
public:
    Sequence();
    ~Sequence() override;

    // Each returns false (and says why) when the item cannot be added.
    bool Append(Tween& tween);
    // At the same time as the last item added.
    bool Join(Tween& tween);
    bool Insert(float at, Tween& tween);
    bool AppendInterval(float seconds);
    // Moves everything later by `seconds`.
    bool PrependInterval(float seconds);
    bool AppendCallback(std::function<void()> callback);
    bool InsertCallback(float at, std::function<void()> callback);

    double LoopDuration() const override { return _duration; }
    size_t ItemCount() const { return _items.size(); }

protected:
    void Startup() override;
    void ApplyAt(int loop, double position) override;
    void EnterLoop(int loop, bool forward) override;
    void OnRewind() override;
    void OnDiscard() override;

private:
    struct Item {
        double start = 0;
        std::unique_ptr<Tween> tween;    // or
        std::function<void()> callback;  // a moment on the timeline
    };

    bool CanAdd(std::string_view what) const;
    bool AddTween(std::string_view what, double at, Tween& tween);
    bool CheckTime(std::string_view what, float seconds) const;
    void DriveTo(double time);
    void DriveTweens(double time, bool forward, size_t begin, size_t end);
    void DriveItem(Item& item, double time);

    std::vector<Item> _items;  // in time order once started
    double _duration = 0;
    double _lastInsert = 0;  // where the last item went, for Join
    double _local = 0;       // the timeline position last applied
    bool _fresh = true;      // nothing applied since the start of the loop: callbacks at 0 are still due
};

}  // namespace engine
