#pragma once

namespace engine {

class Collider2D;

// Implemented by a component that wants to hear about trigger contacts of the colliders on its object.
// Every component of both objects that implements it is told, enabled or not, as long as its object is
// active; a contact needs at least one of the two colliders to be a trigger.
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    // The step in which the two shapes first touch, even if they parted again within that step.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    // Each later step in which they still touch.
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    // They parted, or one of the colliders was disabled, deactivated or destroyed.
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine
