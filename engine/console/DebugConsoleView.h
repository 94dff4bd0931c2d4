#pragma once

#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Label;

// The console's floating pop-up: it is shown while the console's pop-up flag is on, echoes each line it
// runs and keeps the last lines of the log, errors marked, so a refused line is read where it was typed.
class DebugConsoleView : public Component {
public:
    static constexpr size_t MAX_LINES = 14;

    Ref<GameObject> _popup;
    Label* _logLabel = nullptr;

    // Runs a line as if typed; false when the console refused it.
    bool Submit(const std::string& line);
    const std::deque<std::string>& Lines() const { return _lines; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Debug_OnLog(const std::string& message, bool isError);
    void DebugConsole_OnPopupEnabledChanged(bool enabled);
    void Append(const std::string& line);

    std::deque<std::string> _lines;
    ListenerKey _logKey, _popupKey;
};

}  // namespace engine
