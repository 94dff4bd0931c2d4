#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/physics/PhysicsLayers.h"

namespace engine {

namespace {

enum class EContactEvent : uint8_t { Enter, Stay, Exit };  // also the order of delivery within a step

// What the last step saw of a registered collider.
struct Entry {
    Shape2D shape;
    Vec2 previousCenter;
    Vec2 motion;
    Rect sweptBounds;
    int layer = 0;
    bool hasPrevious = false;
    bool swept = false;  // sweptBounds is worked out from shape and motion
    bool trigger = false;
    bool gone = false;  // its object is to be destroyed at the end of the frame
};

// Bit for bit, so that a zero that changes its sign or a NaN still counts as a change.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
static_assert(sizeof(Shape2D) == sizeof(Shape2D::EKind) + 7 * sizeof(float),
              "a shape has no padding to compare");

// Two colliders that touched in the last step; a < b are their slots.
struct Contact {
    uint32_t a = 0, b = 0;
    bool alive = true;     // false once it has ended and the handlers were told
    bool touching = true;  // still touching at the end of the step
    uint8_t entered = 0;   // ENTERED_A / ENTERED_B: that side was told of the start and not yet of the end
};
constexpr uint8_t ENTERED_A = 1, ENTERED_B = 2;

// A collider's swept box along the axis the candidates are looked for on, with what a pair needs of
// its layer and trigger: the sweep reads these in order, without reaching into the entries.
struct Edge {
    float low = 0, high = 0;
    uint32_t slot = 0;
    LayerMask collides = 0;  // the layers its layer collides with
    LayerMask layer = 0;     // its own layer's bit
    bool trigger = false;
};

struct PendingEvent {
    EContactEvent kind;
    float time;  // fraction of the step's motion at which the contact began
    uint32_t order;
    uint32_t contact;
};

struct PhysicsState {
    std::vector<Collider2D*> slots;
    std::vector<Entry> entries;
    std::vector<uint32_t> freeSlots;  // highest first
    std::vector<Contact> contacts;    // sorted by (a, b)
    std::vector<Contact> nextContacts;
    std::vector<PendingEvent> events;
    std::vector<Edge> byLeftEdge;                           // scratch of FindContacts
    std::vector<std::pair<uint32_t, uint32_t>> candidates;  // scratch of FindContacts
    int delivering = 0;                                     // handlers are running
    // The candidates of the last step still hold while no collider came or went, none changed its swept
    // box, layer, trigger flag or doom, and the layers collide as they did: so it is in about half the
    // steps of a fight, those with no shot in flight and the units standing at their blows.
    bool pairsStale = true;
    uint32_t matrixSeen = 0;
};

PhysicsState& State() {
    static PhysicsState state;
    return state;
}

bool Before(const Contact& c, uint32_t a, uint32_t b) {
    return c.a < a || (c.a == a && c.b < b);
}

// Tells every handler on self's object; stops if a handler deactivates or dooms that object.
void Deliver(Collider2D& self, Collider2D& other, EContactEvent kind) {
    GameObject& go = self.gameObject();
    size_t count = go.Components().size();  // components added by a handler wait for the next contact
    for (size_t i = 0; i < count && i < go.Components().size(); ++i) {
        if (!go.ActiveInHierarchy() || go.IsPendingDestroy()) return;
        auto* handler = dynamic_cast<ITriggerHandler2D*>(go.Components()[i].get());
        if (!handler) continue;
        switch (kind) {
            case EContactEvent::Enter:
                handler->OnTriggerEnter2D(other);
                break;
            case EContactEvent::Stay:
                handler->OnTriggerStay2D(other);
                break;
            case EContactEvent::Exit:
                handler->OnTriggerExit2D(other);
                break;
        }
    }
}

void RefreshEntries(PhysicsState& s) {
    for (size_t i = 0; i < s.slots.size(); ++i) {
        Collider2D* c = s.slots[i];
        if (!c) continue;
        Entry& e = s.entries[i];
        const Shape2D& shape = c->KeptWorldShape();
        const Vec2 motion = e.hasPrevious ? shape.center - e.previousCenter : Vec2{};
        // Most colliders of a fight stand as they stood in the last step, or move as they moved: their
        // swept box is the one worked out then.
        if (!e.swept || !SameBits(shape, e.shape) || !SameBits(motion, e.motion)) {
            e.shape = shape;
            e.motion = motion;
            Rect now = e.shape.Bounds();
            e.sweptBounds = now.Union({now.x - e.motion.x, now.y - e.motion.y, now.width, now.height});
            e.swept = true;
            s.pairsStale = true;
        }
        const int layer = c->gameObject().Layer();
        const bool trigger = c->isTrigger, gone = c->gameObject().IsPendingDestroy();
        if (layer != e.layer || trigger != e.trigger || gone != e.gone) {
            e.layer = layer;
            e.trigger = trigger;
            e.gone = gone;
            s.pairsStale = true;
        }
    }
}

bool MayTouch(const PhysicsState& s, uint32_t i, uint32_t j) {
    const Entry& a = s.entries[i];
    const Entry& b = s.entries[j];
    if (a.gone || b.gone || !(a.trigger || b.trigger)) return false;
    if (!PhysicsLayers::LayersCollide(a.layer, b.layer)) return false;
    if (&s.slots[i]->gameObject() == &s.slots[j]->gameObject()) return false;
    return a.sweptBounds.Overlaps(b.sweptBounds);
}

void AddEvent(PhysicsState& s, EContactEvent kind, float time) {
    s.events.push_back({kind, time, static_cast<uint32_t>(s.events.size()),
                        static_cast<uint32_t>(s.nextContacts.size() - 1)});
}

// A contact of the last step that this step did not see touch.
void EndContact(PhysicsState& s, const Contact& old) {
    if (!old.alive) return;
    Contact ended = old;
    ended.touching = false;
    s.nextContacts.push_back(ended);
    AddEvent(s, EContactEvent::Exit, 0);
}

bool HasNaN(const Rect& r) {
    return std::isnan(r.x) || std::isnan(r.y) || std::isnan(r.width) || std::isnan(r.height);
}

// The pairs (i < j, in that order) that MayTouch accepts, found without trying every pair: the
// colliders are sorted by the lower edge of their swept boxes along the axis they spread over most, and
// each is tried only against those that begin before it ends on that axis. A pair whose boxes do not meet
// on the axis cannot be accepted, and a box with a NaN meets nothing, so the pairs are the ones trying
// every pair would accept; colliders that MayTouch refuses whatever the other one left out altogether.
void FindCandidates(PhysicsState& s) {
    s.byLeftEdge.clear();
    s.candidates.clear();
    float lowX = 0, highX = 0, lowY = 0, highY = 0;
    for (uint32_t i = 0; i < s.slots.size(); ++i) {
        const Entry& e = s.entries[i];
        // Gone, on a layer that meets no layer, or with a NaN: it can be in no pair.
        if (!s.slots[i] || e.gone) continue;
        const LayerMask collides = PhysicsLayers::CollisionMask(e.layer);
        if (collides == 0 || HasNaN(e.sweptBounds)) continue;
        const Rect& box = e.sweptBounds;
        if (s.byLeftEdge.empty()) {
            lowX = highX = box.x;
            lowY = highY = box.y;
        }
        lowX = std::min(lowX, box.x), highX = std::max(highX, box.x);
        lowY = std::min(lowY, box.y), highY = std::max(highY, box.y);
        s.byLeftEdge.push_back({0, 0, i, collides, PhysicsLayers::MaskOf(e.layer), e.trigger});
    }
    const bool alongX = highX - lowX >= highY - lowY;
    for (Edge& edge : s.byLeftEdge) {
        const Rect& box = s.entries[edge.slot].sweptBounds;
        edge.low = alongX ? box.x : box.y;
        edge.high = alongX ? box.x + box.width : box.y + box.height;
    }
    std::sort(s.byLeftEdge.begin(), s.byLeftEdge.end(),
              [](const Edge& a, const Edge& b) { return a.low != b.low ? a.low < b.low : a.slot < b.slot; });
    for (size_t k = 0; k < s.byLeftEdge.size(); ++k) {
        const Edge& one = s.byLeftEdge[k];
        for (size_t m = k + 1; m < s.byLeftEdge.size(); ++m) {
            const Edge& other = s.byLeftEdge[m];
            if (!(other.low <= one.high)) break;
            // MayTouch refuses a pair with no trigger or whose layers do not collide: most pairs, told
            // here from the edges alone.
            if (!(one.trigger || other.trigger)) continue;
            const Edge& first = one.slot < other.slot ? one : other;
            const Edge& second = one.slot < other.slot ? other : one;
            if ((first.collides & second.layer) == 0) continue;
            if (MayTouch(s, first.slot, second.slot)) s.candidates.emplace_back(first.slot, second.slot);
        }
    }
    std::sort(s.candidates.begin(), s.candidates.end());
}

void FindContacts(PhysicsState& s) {
    s.nextContacts.clear();
    s.events.clear();
    size_t old = 0;
    if (s.pairsStale || s.matrixSeen != PhysicsLayers::MatrixVersion()) {
        FindCandidates(s);
        s.pairsStale = false;
        s.matrixSeen = PhysicsLayers::MatrixVersion();
    }
    for (const auto& [i, j] : s.candidates) {
        const Entry& a = s.entries[i];
        const Entry& b = s.entries[j];
        // Relative to b, a travels by rel during the step and ends where it stands now.
        Vec2 rel = a.motion - b.motion;
        Shape2D start = a.shape;
        start.center -= rel;
        auto span = start.Sweep(b.shape, rel);
        if (!span || span->enter > 1 || span->exit < 0) continue;
        bool touchingAtEnd = span->exit >= 1;

        while (old < s.contacts.size() && Before(s.contacts[old], i, j)) EndContact(s, s.contacts[old++]);
        const Contact* was = nullptr;
        if (old < s.contacts.size() && s.contacts[old].a == i && s.contacts[old].b == j) {
            if (s.contacts[old].alive) was = &s.contacts[old];
            ++old;
        }
        Contact now{i, j, true, touchingAtEnd, was ? was->entered : uint8_t{0}};
        s.nextContacts.push_back(now);
        if (!was) {
            AddEvent(s, EContactEvent::Enter, std::max(span->enter, 0.0f));
            if (!touchingAtEnd) AddEvent(s, EContactEvent::Exit, 0);  // went right through
        } else {
            AddEvent(s, touchingAtEnd ? EContactEvent::Stay : EContactEvent::Exit, 0);
        }
    }
    while (old < s.contacts.size()) EndContact(s, s.contacts[old++]);
    s.contacts.swap(s.nextContacts);

    std::sort(s.events.begin(), s.events.end(), [](const PendingEvent& x, const PendingEvent& y) {
        if (x.kind != y.kind) return x.kind < y.kind;
        if (x.time != y.time) return x.time < y.time;
        return x.order < y.order;
    });
}

// One side of a contact hears of it, unless a handler has already ended the contact.
void DeliverSide(PhysicsState& s, Contact& c, bool sideA, EContactEvent kind) {
    if (!c.alive) return;
    const uint8_t bit = sideA ? ENTERED_A : ENTERED_B;
    Collider2D& self = *s.slots[sideA ? c.a : c.b];
    Collider2D& other = *s.slots[sideA ? c.b : c.a];
    switch (kind) {
        case EContactEvent::Enter:
            if (self.gameObject().IsPendingDestroy() || other.gameObject().IsPendingDestroy()) return;
            c.entered |= bit;
            break;
        case EContactEvent::Stay:
            if (!(c.entered & bit)) return;
            if (self.gameObject().IsPendingDestroy() || other.gameObject().IsPendingDestroy()) return;
            break;
        case EContactEvent::Exit:
            if (!(c.entered & bit)) return;
            c.entered &= static_cast<uint8_t>(~bit);
            break;
    }
    Deliver(self, other, kind);
}

void DeliverEvents(PhysicsState& s) {
    ++s.delivering;
    for (const PendingEvent& ev : s.events) {
        // Indexing each time: no handler can resize the contact list, but they may end contacts.
        DeliverSide(s, s.contacts[ev.contact], true, ev.kind);
        DeliverSide(s, s.contacts[ev.contact], false, ev.kind);
        if (ev.kind == EContactEvent::Exit) s.contacts[ev.contact].alive = false;
    }
    --s.delivering;
    std::erase_if(s.contacts, [](const Contact& c) { return !c.alive || !c.touching; });
}

}  // namespace

void PhysicsSystem::Step() {
    PhysicsState& s = State();
    if (s.delivering > 0) {
        Debug::LogError("PhysicsSystem::Step was called from a trigger handler; the call is ignored");
        return;
    }
    // Contacts ended by a disabled collider since the last step are already told.
    std::erase_if(s.contacts, [](const Contact& c) { return !c.alive; });
    RefreshEntries(s);
    FindContacts(s);
    for (size_t i = 0; i < s.slots.size(); ++i) {
        if (!s.slots[i]) continue;
        s.entries[i].previousCenter = s.entries[i].shape.center;
        s.entries[i].hasPrevious = true;
    }
    DeliverEvents(s);
}

void PhysicsSystem::Register(Collider2D& collider) {
    PhysicsState& s = State();
    if (collider._physicsSlot >= 0) return;
    uint32_t slot;
    if (!s.freeSlots.empty()) {
        slot = s.freeSlots.back();
        s.freeSlots.pop_back();
        s.slots[slot] = &collider;
        s.entries[slot] = Entry{};
    } else {
        slot = static_cast<uint32_t>(s.slots.size());
        s.slots.push_back(&collider);
        s.entries.emplace_back();
    }
    collider._physicsSlot = static_cast<int>(slot);
    s.pairsStale = true;
}

void PhysicsSystem::Unregister(Collider2D& collider) {
    PhysicsState& s = State();
    if (collider._physicsSlot < 0) return;
    const auto slot = static_cast<uint32_t>(collider._physicsSlot);
    collider._physicsSlot = -1;
    s.slots[slot] = nullptr;
    s.pairsStale = true;

    ++s.delivering;
    for (size_t k = 0; k < s.contacts.size(); ++k) {
        Contact& c = s.contacts[k];
        if (!c.alive || (c.a != slot && c.b != slot)) continue;
        c.alive = false;
        const bool selfIsA = c.a == slot;
        Collider2D& partner = *s.slots[selfIsA ? c.b : c.a];
        const uint8_t entered = c.entered;
        c.entered = 0;
        if (entered & (selfIsA ? ENTERED_A : ENTERED_B)) Deliver(collider, partner, EContactEvent::Exit);
        if (entered & (selfIsA ? ENTERED_B : ENTERED_A)) Deliver(partner, collider, EContactEvent::Exit);
    }
    --s.delivering;
    // Only now may the place be reused: a collider registered by a handler above must not be taken
    // for this one by a contact the loop has not reached yet. The lowest free place is reused first,
    // so colliders made after a clean slate keep the order they were made in.
    s.freeSlots.insert(std::upper_bound(s.freeSlots.begin(), s.freeSlots.end(), slot, std::greater<>()),
                       slot);
}

void PhysicsSystem::MarkTeleported(const Collider2D& collider) {
    if (collider._physicsSlot >= 0)
        State().entries[static_cast<size_t>(collider._physicsSlot)].hasPrevious = false;
}

std::span<Collider2D* const> PhysicsSystem::Colliders() {
    return State().slots;
}

size_t PhysicsSystem::ContactCount() {
    const auto& contacts = State().contacts;
    return static_cast<size_t>(std::count_if(contacts.begin(), contacts.end(),
                                             [](const Contact& c) { return c.alive && c.touching; }));
}

bool PhysicsSystem::IsTouching(const Collider2D& a, const Collider2D& b) {
    if (a._physicsSlot < 0 || b._physicsSlot < 0) return false;
    auto sa = static_cast<uint32_t>(a._physicsSlot), sb = static_cast<uint32_t>(b._physicsSlot);
    if (sa > sb) std::swap(sa, sb);
    for (const Contact& c : State().contacts)
        if (c.a == sa && c.b == sb) return c.alive && c.touching;
    return false;
}

}  // namespace engine
