#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "tests/engine/core/CoreFixture.h"

namespace physicstest {

using namespace engine;

// Writes "<object>.Enter(<other object>)" (and Stay, Exit) into a shared log.
class ContactRecorder : public Component, public ITriggerHandler2D {
public:
    explicit ContactRecorder(std::vector<std::string>& log) : _log(&log) {}
    void OnTriggerEnter2D(Collider2D& other) override { Note("Enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("Stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("Exit", other); }

private:
    void Note(const char* what, Collider2D& other) {
        _log->push_back(Name() + "." + what + "(" + other.Name() + ")");
    }
    std::vector<std::string>* _log;
};

// A world on a stepped clock with the layer table put back afterwards; "F<n>" in the log marks where
// frame n began, so a contact's place in the log tells in which frame it was heard.
class PhysicsFixture : public coretest::CoreFixture {
protected:
    static constexpr int UNITS = 8;
    static constexpr int SLOTS = 9;
    static constexpr int SHOTS = 10;

    PhysicsFixture() {
        PhysicsLayers::Reset();
        PhysicsLayers::Define(UNITS, "Units");
        PhysicsLayers::Define(SLOTS, "Slots");
        PhysicsLayers::Define(SHOTS, "Shots");
    }
    ~PhysicsFixture() override {
        world.reset();
        PhysicsLayers::Reset();
    }

    // For a table of cases that each want an empty world from frame 1.
    void FreshWorld() {
        world.reset();
        Time::Reset();
        log.clear();
        world = std::make_unique<World>();
    }

    GameObject& Make(const std::string& name, Vec2 position, int layer = PhysicsLayers::DEFAULT_LAYER,
                     Transform* parent = nullptr) {
        GameObject& go = GameObject::Create(name, parent);
        go.transform().SetLocalPosition(position);
        go.SetLayer(layer);
        return go;
    }
    BoxCollider2D& Box(GameObject& go, Vec2 size, bool trigger = false, Vec2 offset = {}) {
        auto& box = go.AddComponent<BoxCollider2D>();
        box.size = size;
        box.isTrigger = trigger;
        box.offset = offset;
        return box;
    }
    CircleCollider2D& Circle(GameObject& go, float radius, bool trigger = false, Vec2 offset = {}) {
        auto& circle = go.AddComponent<CircleCollider2D>();
        circle.radius = radius;
        circle.isTrigger = trigger;
        circle.offset = offset;
        return circle;
    }
    ContactRecorder& Record(GameObject& go) { return go.AddComponent<ContactRecorder>(log); }

    static void MoveTo(GameObject& go, Vec2 position) { go.transform().SetPosition(position); }

    // The log without the frame marks, for tests that only care what was heard.
    std::vector<std::string> Heard() const {
        std::vector<std::string> heard;
        for (const auto& line : log)
            if (line.size() < 2 || line[0] != 'F' ||
                line.find_first_not_of("0123456789", 1) != std::string::npos)
                heard.push_back(line);
        return heard;
    }
};

}  // namespace physicstest
