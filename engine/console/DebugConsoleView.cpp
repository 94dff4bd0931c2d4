/*
 * Keeps a bounded list of text rows, fed by submitted lines and by the messages Debug reports, and
 * rebuilds the label's text after each new row. Awake subscribes to both events, and OnDestroy
 * hands back the same keys.
 */
#include "engine/console/DebugConsoleView.h"

#include "engine/console/DebugConsole.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

namespace engine {

void DebugConsoleView::Awake() {
    _logKey = Debug::onLog.Add(this, &DebugConsoleView::Debug_OnLog);
    _popupKey =
        DebugConsole::OnPopupEnabledChanged.Add(this, &DebugConsoleView::DebugConsole_OnPopupEnabledChanged);
    // Subscribing does not replay the current state, so the flag is applied once by hand.
    DebugConsole_OnPopupEnabledChanged(DebugConsole::PopupEnabled());
}

void DebugConsoleView::OnDestroy() {
    Debug::onLog.Remove(_logKey);
    DebugConsole::OnPopupEnabledChanged.Remove(_popupKey);
}

bool DebugConsoleView::Submit(const std::string& line) {
    // Echoed before it runs, so that whatever the command logs lands beneath it.
    Append("> " + line);
    return DebugConsole::Run(line);
}

void DebugConsoleView::Debug_OnLog(const std::string& message, bool isError) {
    // A help text comes as one message of many lines; each keeps its own row.
    size_t start = 0;
    // "a\n\nb" gives the rows "a" and "b"; empty rows are dropped.
    while (start <= message.size()) {
        size_t end = message.find('\n', start);
        std::string row = message.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Each row carries its own colour tags, so dropping old rows never splits a pair.
        if (!row.empty()) Append(isError ? "<color=#FF6A5A>" + row + "</color>" : row);
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

void DebugConsoleView::DebugConsole_OnPopupEnabledChanged(bool enabled) {
    if (_popup) _popup->SetActive(enabled);
}

void DebugConsoleView::Append(const std::string& line) {
    _lines.push_back(line);
    while (_lines.size() > MAX_LINES) _lines.pop_front();
    if (!_logLabel) return;
    std::string text;
    for (const std::string& row : _lines) text += (text.empty() ? "" : "\n") + row;
    _logLabel->text = text;
}

}  // namespace engine
