#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/render/OffScreen.h"

namespace engine {

namespace {
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// How much the map stretches lengths at most (its largest singular value).
float Stretch(const Affine2D& m) {
    const float squares = m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d, det = m.a * m.d - m.b * m.c;
    return std::sqrt((squares + std::sqrt(std::max(0.0f, squares * squares - 4 * det * det))) / 2);
}

// How much the map stretches lengths on average: circles and line widths use it.
float LengthScale(const Affine2D& m) {
    return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

bool SameBits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
}  // namespace

// The last few poses worked out from one look's own animations, each with what it was asked as. A pose
// is worked out from what was asked and the look alone, so a figure asked for one of them may copy it:
// most of an army plays the same animations in step, and most figures strike a pose that another
// figure of their look struck just before.
class SkeletonPoseMemory {
public:
    struct Pose {
        Skeleton::PoseRequest asked;
        bool flipX = false;
        bool known = false;
        std::vector<Affine2D> world;

        // Times and blends bit for bit: what is asked for the same way is worked out the same way.
        bool Is(const Skeleton::PoseRequest& other, bool otherFlipX) const {
            return known && asked.current == other.current && asked.from == other.from &&
                   flipX == otherFlipX && SameBits(asked.time, other.time) &&
                   SameBits(asked.fromTime, other.fromTime) && SameBits(asked.alpha, other.alpha);
        }
    };
    std::array<Pose, 4> poses;
    size_t next = 0;  // the pose to be replaced next
};

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) {
    SetData(std::move(data));
}

void Skeleton::SetData(std::shared_ptr<const SkeletonData> data) {
    _pending = false;  // a pose asked of the old data has no meaning for the new one
    _heldAnimation = nullptr;
    _data = std::move(data);
    if (_data) {
        // Set up again from the data, which may have been edited since: what was worked out before goes.
        auto& memory = _data->_poseMemory.poses;
        if (memory)
            *memory = {};
        else
            memory = std::make_shared<SkeletonPoseMemory>();
    }
    size_t n = _data ? _data->parts.size() : 0;
    _local.assign(n, LocalPose{});
    _atRest.assign(n, 1);
    _world.assign(n, Affine2D{});
    BuildUpdateOrder();
    BuildDrawingAndTimelines();
    SetToSetupPoseNow();
    UpdateWorldNow();
}

void Skeleton::BuildUpdateOrder() {
    _updateOrder.clear();
    if (!_data) return;
    const auto& parts = _data->parts;
    // 0: not placed, 1: being placed, 2: placed. A parent chain that loops back (only possible in
    // data built by hand, the loader refuses it) is cut where it closes.
    std::vector<char> state(parts.size(), 0);
    std::vector<int> chain;
    for (size_t i = 0; i < parts.size(); ++i) {
        chain.clear();
        int at = static_cast<int>(i);
        while (at >= 0 && static_cast<size_t>(at) < parts.size() && state[static_cast<size_t>(at)] == 0) {
            state[static_cast<size_t>(at)] = 1;
            chain.push_back(at);
            at = parts[static_cast<size_t>(at)].parent;
        }
        for (size_t k = chain.size(); k-- > 0;) {
            state[static_cast<size_t>(chain[k])] = 2;
            _updateOrder.push_back({chain[k], -1});
        }
    }
    // A part is placed from its parent when the parent comes before it; else from the figure's origin.
    std::vector<char> placed(parts.size(), 0);
    for (Placement& p : _updateOrder) {
        const int parent = parts[static_cast<size_t>(p.part)].parent;
        if (parent >= 0 && static_cast<size_t>(parent) < parts.size() && placed[static_cast<size_t>(parent)])
            p.parent = parent;
        placed[static_cast<size_t>(p.part)] = 1;
    }
}

void Skeleton::BuildDrawingAndTimelines() {
    _heldFrom.clear();
    _rest.clear();
    _restLocal.clear();
    _timed.clear();
    _timedOf.clear();
    _outlineOf.clear();
    _outlines.clear();
    _drawn.clear();
    _timelines.clear();
    if (!_data) return;
    size_t longest = 0;
    for (const SkeletonData::Part& part : _data->parts) {
        const auto first = static_cast<uint32_t>(_outlines.size());
        if (part.shape == EShape::Rectangle) {
            Vec2 h = part.size * 0.5f;
            for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
                _outlines.push_back(part.center + corner);
        } else if (part.shape != EShape::Circle) {
            for (Vec2 p : part.points) _outlines.push_back(part.center + p);
        }
        const auto count = static_cast<uint32_t>(_outlines.size()) - first;
        _outlineOf.push_back({first, count});
        longest = std::max(longest, static_cast<size_t>(count));
    }
    _scratch.resize(longest);
    for (size_t i = 0; i < _data->parts.size(); ++i) {
        const SkeletonData::Part& part = _data->parts[i];
        if (part.visible)
            _drawn.push_back({static_cast<uint32_t>(i), part.shape, part.filled, part.color, part.lineWidth,
                              part.center, part.size.x * 0.5f, _outlineOf[i]});
    }
    for (const SkeletonData::Part& part : _data->parts) {
        _rest.push_back({part.offset, part.rotation, part.scale});
        _restLocal.push_back(Affine2D::TRS(part.offset, part.rotation, part.scale));
    }
    const size_t parts = _data->parts.size();
    _timelines.assign(_data->animations.size() * parts, nullptr);
    for (size_t a = 0; a < _data->animations.size(); ++a) {
        const auto first = static_cast<uint32_t>(_timed.size());
        FindTimelines(_data->animations[a], {_timelines.data() + a * parts, parts}, _timed);
        _timedOf.push_back({first, static_cast<uint32_t>(_timed.size()) - first});
        // From the last key of any channel on, every channel gives its last value.
        float last = -std::numeric_limits<float>::infinity();
        for (size_t k = first; k < _timed.size(); ++k) {
            const SkeletonData::PartTimeline& tl = *_timed[k].timeline;
            for (const auto* keys : {&tl.x, &tl.y, &tl.rotation, &tl.scaleX, &tl.scaleY})
                if (!keys->empty()) last = std::max(last, keys->back().time);
        }
        _heldFrom.push_back(last);
    }
    FindReach();
}

void Skeleton::FindReach() {
    // Keys are blended linearly, and poses mix linearly, so no pose moves a part further from its rest
    // place than its largest keys, nor scales it more. Down each chain of parts, a bound of how far
    // the part's origin may be from the figure's and of how much the chain may stretch it.
    const size_t parts = _data->parts.size();
    std::vector<Vec2> mostKey(parts), mostScale(parts, Vec2{1, 1});
    for (const SkeletonData::Animation& animation : _data->animations)
        for (const SkeletonData::PartTimeline& tl : animation.timelines) {
            if (tl.part < 0 || static_cast<size_t>(tl.part) >= parts) continue;
            auto most = [](const std::vector<SkeletonData::Key>& keys, float& m) {
                for (const SkeletonData::Key& k : keys) m = std::max(m, std::fabs(k.value));
            };
            Vec2& key = mostKey[static_cast<size_t>(tl.part)];
            Vec2& scale = mostScale[static_cast<size_t>(tl.part)];
            most(tl.x, key.x), most(tl.y, key.y), most(tl.scaleX, scale.x), most(tl.scaleY, scale.y);
        }
    std::vector<float> originReach(parts), stretch(parts);
    _reach = 0;
    for (const Placement& p : _updateOrder) {
        const auto i = static_cast<size_t>(p.part);
        const SkeletonData::Part& part = _data->parts[i];
        const float parentReach = p.parent >= 0 ? originReach[static_cast<size_t>(p.parent)] : 0;
        const float parentStretch = p.parent >= 0 ? stretch[static_cast<size_t>(p.parent)] : 1;
        originReach[i] = parentReach + parentStretch * (part.offset.Length() + mostKey[i].Length());
        stretch[i] = parentStretch * std::max(std::fabs(part.scale.x) * mostScale[i].x,
                                              std::fabs(part.scale.y) * mostScale[i].y);
        if (!part.visible) continue;
        float shape = part.shape == EShape::Circle ? part.size.x * 0.5f : 0;
        const Span at = _outlineOf[i];
        for (uint32_t k = 0; k < at.count; ++k) shape = std::max(shape, _outlines[at.first + k].Length());
        if (part.shape == EShape::Circle) shape += part.center.Length();
        _reach = std::max(_reach, originReach[i] + stretch[i] * (shape + std::fabs(part.lineWidth)));
    }
}

bool Skeleton::PoseOfOwnAnimations() const {
    const auto& animations = _data->animations;
    auto own = [&](const SkeletonData::Animation* a) {
        return !a ||
               (!animations.empty() && a >= animations.data() && a < animations.data() + animations.size());
    };
    return own(_request.from) && own(_request.current);
}

bool Skeleton::RecallPose() const {
    if (!PoseOfOwnAnimations()) return false;
    for (const SkeletonPoseMemory::Pose& pose : _data->_poseMemory.poses->poses)
        if (pose.Is(_request, flipX) && pose.world.size() == _world.size()) {
            std::copy(pose.world.begin(), pose.world.end(), _world.begin());
            return true;
        }
    return false;
}

void Skeleton::RememberPose() const {
    if (!PoseOfOwnAnimations()) return;
    SkeletonPoseMemory& memory = *_data->_poseMemory.poses;
    SkeletonPoseMemory::Pose& pose = memory.poses[memory.next];
    memory.next = (memory.next + 1) % memory.poses.size();
    pose.asked = _request;
    pose.flipX = flipX;
    pose.known = true;
    pose.world.assign(_world.begin(), _world.end());
}

void Skeleton::FindTimelines(const SkeletonData::Animation& animation,
                             std::span<const SkeletonData::PartTimeline*> ofPart, std::vector<Timed>& timed) {
    std::fill(ofPart.begin(), ofPart.end(), nullptr);
    for (auto tl = animation.timelines.rbegin(); tl != animation.timelines.rend(); ++tl)
        if (tl->part >= 0 && static_cast<size_t>(tl->part) < ofPart.size())
            ofPart[static_cast<size_t>(tl->part)] = &*tl;
    for (size_t part = 0; part < ofPart.size(); ++part)
        if (ofPart[part]) timed.push_back({static_cast<uint32_t>(part), ofPart[part]});
}

Skeleton::AnimationTimelines Skeleton::TimelinesOf(const SkeletonData::Animation& animation) const {
    const auto& animations = _data->animations;
    for (size_t a = 0; a < animations.size(); ++a)
        if (&animations[a] == &animation)
            return {_timelines.data() + a * _local.size(),
                    std::span<const Timed>(_timed).subspan(_timedOf[a].first, _timedOf[a].count)};
    _otherTimelines.resize(_local.size());
    _otherTimed.clear();
    FindTimelines(animation, _otherTimelines, _otherTimed);
    return {_otherTimelines.data(), _otherTimed};
}

void Skeleton::SetPose(const SkeletonData::Animation* from, float fromTime,
                       const SkeletonData::Animation* current, float time, float alpha) {
    _request = {from, fromTime, current, time, alpha};
    _pending = true;
}

void Skeleton::ResolvePending() const {
    _pending = false;
    // An animation applied in full poses every part, whatever stood under it: what it covers (the
    // setup pose, the animation being mixed out) need not be worked out.
    const bool currentWhole = _request.current && _request.alpha >= 1;
    // Past its last key an animation holds its pose: a pose that already stands is not worked out again
    // (a flash that has played out stays up until its effect goes back to the pool).
    const SkeletonData::Animation* held =
        currentWhole && Holds(*_request.current, _request.time) ? _request.current : nullptr;
    if (held && held == _heldAnimation && flipX == _heldFlipX) return;
    _heldAnimation = held;
    _heldFlipX = flipX;
    if (!_data || RecallPose()) return;
    const bool from = _request.from && !currentWhole;
    if (!from && !currentWhole) SetToSetupPoseNow();
    if (from) ApplyNow(*_request.from, _request.fromTime, 1);
    if (_request.current) ApplyNow(*_request.current, _request.time, _request.alpha);
    UpdateWorldNow();
    RememberPose();
}

bool Skeleton::Holds(const SkeletonData::Animation& animation, float time) const {
    const auto& animations = _data->animations;
    for (size_t a = 0; a < animations.size(); ++a)
        if (&animations[a] == &animation) return time >= _heldFrom[a];
    return false;
}

void Skeleton::SetToSetupPoseNow() const {
    std::fill(_atRest.begin(), _atRest.end(), 1);
}

Skeleton::LocalPose Skeleton::AnimatedPose(size_t part, const SkeletonData::PartTimeline* tl,
                                           float time) const {
    const LocalPose& rest = _rest[part];
    if (!tl) return rest;
    return {rest.offset + Vec2{SkeletonData::Sample(tl->x, time, 0), SkeletonData::Sample(tl->y, time, 0)},
            rest.rotation + SkeletonData::Sample(tl->rotation, time, 0),
            {rest.scale.x * SkeletonData::Sample(tl->scaleX, time, 1),
             rest.scale.y * SkeletonData::Sample(tl->scaleY, time, 1)}};
}

void Skeleton::ApplyNow(const SkeletonData::Animation& animation, float time, float alpha) const {
    if (!_data) return;
    const AnimationTimelines timelines = TimelinesOf(animation);
    if (alpha >= 1) {
        // Replaced outright: a part this animation does not move is at rest, whatever it was.
        std::fill(_atRest.begin(), _atRest.end(), 1);
        for (const Timed& t : timelines.timed) {
            _local[t.part] = AnimatedPose(t.part, t.timeline, time);
            _atRest[t.part] = 0;
        }
        return;
    }
    for (size_t i = 0; i < _local.size(); ++i) {
        // A part this animation does not move heads for its rest pose, so what the animation being
        // mixed out did to it fades away instead of snapping back when the mix ends.
        const LocalPose target = AnimatedPose(i, timelines.ofPart[i], time);
        const LocalPose from = _atRest[i] ? _rest[i] : _local[i];
        LocalPose& pose = _local[i];
        pose.offset = Vec2::Lerp(from.offset, target.offset, alpha);
        pose.rotation = Lerp(from.rotation, target.rotation, alpha);
        pose.scale = Vec2::Lerp(from.scale, target.scale, alpha);
        // A blend may turn a zero's sign: only a pose set outright counts as at rest.
        _atRest[i] = 0;
    }
}

void Skeleton::UpdateWorldNow() const {
    if (!_data) return;
    Affine2D root = Affine2D::TRS({}, 0, {flipX ? -1.0f : 1.0f, 1});
    for (const Placement& p : _updateOrder) {
        const auto part = static_cast<size_t>(p.part);
        const LocalPose& pose = _local[part];
        const Affine2D local =
            _atRest[part] ? _restLocal[part] : Affine2D::TRS(pose.offset, pose.rotation, pose.scale);
        _world[static_cast<size_t>(p.part)] =
            (p.parent >= 0 ? _world[static_cast<size_t>(p.parent)] : root) * local;
    }
}

std::span<const Vec2> Skeleton::OutlineOf(Span at, const Affine2D& toScreen) const {
    const Vec2* from = _outlines.data() + at.first;
    Vec2* to = _scratch.data();
    for (uint32_t k = 0; k < at.count; ++k) to[k] = toScreen.Apply(from[k]);
    return {to, at.count};
}

void Skeleton::Draw(IRenderBackend& backend, const Affine2D& figureToScreen, Color tint) const {
    if (!_data) return;
    // A figure wholly off the screen is not even posed: a pose is worked out when it is read.
    // The map's turn and scale seldom change from one frame to the next: its stretch is kept.
    if (figureToScreen.a != _stretchOf.a || figureToScreen.b != _stretchOf.b ||
        figureToScreen.c != _stretchOf.c || figureToScreen.d != _stretchOf.d) {
        _stretchOf = figureToScreen;
        _stretch = Stretch(figureToScreen);
    }
    const float screenReach = _reach * 1.001f * _stretch;
    if (PoseOfOwnAnimations() && OffScreen(Rect::FromCenter({figureToScreen.tx, figureToScreen.ty},
                                                            {2 * screenReach, 2 * screenReach}),
                                           backend.ScreenSize()))
        return;
    Resolve();
    for (const DrawnPart& part : _drawn) {
        Color c = part.color * tint;
        if (c.a <= 0) continue;
        Affine2D toScreen = figureToScreen * _world[part.part];
        auto lineWidth = [&] { return std::max(1.0f, part.lineWidth * LengthScale(toScreen)); };
        if (part.shape == EShape::Circle) {
            Vec2 center = toScreen.Apply(part.center);
            float radius = part.radius * LengthScale(toScreen);
            if (part.filled)
                backend.FillCircle(center, radius, c);
            else
                backend.DrawCircle(center, radius, c, lineWidth());
            continue;
        }
        const std::span<const Vec2> outline = OutlineOf(part.outline, toScreen);
        if (outline.size() < 2) continue;
        if (part.shape == EShape::Line) {
            for (size_t k = 0; k + 1 < outline.size(); ++k)
                backend.DrawLine(outline[k], outline[k + 1], c, lineWidth());
        } else if (part.filled) {
            backend.FillPolygon(outline, c);
        } else {
            for (size_t k = 0; k < outline.size(); ++k)
                backend.DrawLine(outline[k], outline[(k + 1) % outline.size()], c, lineWidth());
        }
    }
}

std::optional<Rect> Skeleton::ScreenBounds(const Affine2D& figureToScreen) const {
    if (!_data || _data->parts.empty()) return std::nullopt;
    Resolve();
    std::optional<Rect> box;
    auto add = [&](Rect r) { box = box ? box->Union(r) : r; };
    for (size_t i = 0; i < _data->parts.size(); ++i) {
        const SkeletonData::Part& part = _data->parts[i];
        if (!part.visible) continue;
        Affine2D toScreen = figureToScreen * _world[i];
        if (part.shape == EShape::Circle) {
            float d = part.size.x * LengthScale(toScreen);
            add(Rect::FromCenter(toScreen.Apply(part.center), {d, d}));
            continue;
        }
        for (Vec2 p : OutlineOf(_outlineOf[i], toScreen)) add({p.x, p.y, 0, 0});
    }
    return box;
}

}  // namespace engine
