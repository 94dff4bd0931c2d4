#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/UI/BaseUIView.h"

namespace engine {
class Transform;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Quillfen {

// The loading screen of start-up: a progress bar and a "LOADING..." line that spells itself out.
class LoadingUI : public Oxbrace::BaseUIView {
public:
    // Moves the bar from where it is to value over duration seconds, linearly; await it to wait.
    engine::Routine Fill(float value, float duration);

    void OnOpen() override;

    // The loading screen's template: the title, the bar and the spelling line.
    static engine::GameObject& Build(engine::Transform* parent);

protected:
    void OnDisable() override;

private:
    engine::Ref<engine::Label> _loadingtext;
    engine::Ref<engine::Image> _loadingFill;

    engine::Routine CRSpellText();
    std::string _startText;
    engine::RoutineHandle _spelling;
};

}  // namespace Quillfen
