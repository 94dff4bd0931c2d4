#pragma once

namespace Quillfen {

class BaseUnit;

// One state of a unit's state machine. The unit owns the machine, which owns its states.
class BaseState {
public:
    explicit BaseState(BaseUnit& unit) : _unit(unit) {}
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;
    virtual ~BaseState() = default;

    virtual void Enter() {}
    virtual void Update() {}
    virtual void Exit() {}
    // "Idle", "Attack", "Freeze", "Win" or "Die".
    virtual const char* Name() const = 0;

protected:
    BaseUnit& _unit;
};

}  // namespace Quillfen
