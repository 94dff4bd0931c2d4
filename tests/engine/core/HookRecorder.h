#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace coretest {

// Writes "<tag>.<Hook>" into a shared log for every lifecycle hook. Subclasses add behaviour to a hook
// by overriding it and calling the base first.
class HookRecorder : public engine::Component {
public:
    HookRecorder(std::vector<std::string>& log, std::string tag) : _log(&log), _tag(std::move(tag)) {}

    // Set by whoever builds the object; Awake records it so a test sees what Awake saw.
    int value = 0;

    const std::string& Tag() const { return _tag; }
    void Note(const std::string& what) { _log->push_back(_tag + "." + what); }

protected:
    void Awake() override { Note(value ? "Awake(" + std::to_string(value) + ")" : "Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    std::vector<std::string>* _log;
    std::string _tag;
};

}  // namespace coretest
