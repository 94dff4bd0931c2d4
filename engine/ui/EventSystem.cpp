/*
 * Process samples the pointer, finds the object under it and then works in a fixed order: drop a
 * lost press, update hover, press, drag, release. The steps share one State, and handlers get its
 * event data by reference, so they see the fields as they stand at that moment. Objects remembered
 * between frames are held through references that can read as null, which Execute accepts and
 * ignores.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/RunStatics.h"
#include "engine/input/Input.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// A press that began over the last run's UI must not keep the next run's board from taking
// presses.
[[maybe_unused]] const int RESET_FOR_NEXT_RUN = RunStatics::Add(&EventSystem::Reset);

// Reset replaces this whole struct, so the drag threshold goes back to its default along with the
// pointer state.
struct State {
    PointerEventData data;
    std::vector<Ref<GameObject>> hovered;  // everything enter was sent to and exit not yet
    bool pressing = false;
    bool pressStartedOverUI = false;
    bool overUI = false;
    // Without this the first frame's delta would be measured from an arbitrary start and look like
    // a large move.
    bool hasLastPosition = false;
    Vec2 lastPosition;
    float dragThreshold = EventSystem::DEFAULT_DRAG_THRESHOLD;
};

State& S() {
    static State state;
    return state;
}

// Nearest ancestor shared by both, which may be one of the two objects; null when they share none
// or either is null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->ParentObject())
        for (GameObject* y = b; y; y = y->ParentObject())
            if (x == y) return x;
    return nullptr;
}

void HandleEnterExit(GameObject* target) {
    State& s = S();
    PointerEventData& d = s.data;
    GameObject* current = d.pointerEnter.Get();
    // Two nulls can still leave work: if the entered object is gone, current reads null while its
    // ancestors in hovered are still owed an exit.
    if (current == target && (target || s.hovered.empty())) return;

    // With one end missing there is no pair of chains to compare, so the hovered list supplies the
    // exits. If current vanished and there is a new target, shared ancestors get an exit here and
    // an enter below.
    if (!target || !current) {
        for (auto h = s.hovered.rbegin(); h != s.hovered.rend(); ++h)  // innermost first
            EventSystem::Execute<IPointerExitHandler>(h->Get(), d, &IPointerExitHandler::OnPointerExit);
        s.hovered.clear();
        if (!target) {
            d.pointerEnter = nullptr;
            return;
        }
    }
    GameObject* common = CommonRoot(current, target);
    // Moving from one child of a panel to its sibling exits the first and enters the second; the
    // panel is the common ancestor and hears nothing.
    for (GameObject* g = current; g && g != common; g = g->ParentObject()) {
        EventSystem::Execute<IPointerExitHandler>(g, d, &IPointerExitHandler::OnPointerExit);
        std::erase_if(s.hovered, [g](const Ref<GameObject>& h) { return !h || h.Get() == g; });
    }
    // Set between the two loops: exit handlers still see the old target, enter handlers the new
    // one.
    d.pointerEnter = target;
    for (GameObject* g = target; g && g != common; g = g->ParentObject()) {
        EventSystem::Execute<IPointerEnterHandler>(g, d, &IPointerEnterHandler::OnPointerEnter);
        s.hovered.emplace_back(g);
    }
}

void Press(GameObject* hit) {
    State& s = S();
    PointerEventData& d = s.data;
    d.pressPosition = d.position;
    d.delta = {};
    d.eligibleForClick = true;
    d.dragging = false;
    d.rawPointerPress = hit;
    GameObject* pressed =
        EventSystem::ExecuteHierarchy<IPointerDownHandler>(hit, d, &IPointerDownHandler::OnPointerDown);
    // When nothing takes the down, the nearest click handler is remembered instead, so it can
    // still be clicked on release.
    if (!pressed) pressed = EventSystem::GetEventHandler<IPointerClickHandler>(hit);
    d.pointerPress = pressed;
    // Looked up apart from the pressed object, so a list can be the drag target while a button
    // inside it holds the press.
    d.pointerDrag = EventSystem::GetEventHandler<IDragHandler>(hit);
    EventSystem::Execute<IInitializePotentialDragHandler>(
        d.pointerDrag.Get(), d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    s.pressing = true;
    s.pressStartedOverUI = hit != nullptr;
}

void ProcessDrag() {
    State& s = S();
    PointerEventData& d = s.data;
    GameObject* drag = d.pointerDrag.Get();
    if (!drag || d.delta.SqrLength() <= 0) return;
    if (!d.dragging) {
        // Squares are compared to spare a root. Reaching the threshold is enough: with 10, a move
        // of (6, 8) gives 100 against 100 and starts the drag.
        if ((d.position - d.pressPosition).SqrLength() < s.dragThreshold * s.dragThreshold) return;
        // Sent before the flag is set, so IsDragging is still false inside OnBeginDrag.
        EventSystem::Execute<IBeginDragHandler>(drag, d, &IBeginDragHandler::OnBeginDrag);
        d.dragging = true;
    }
    // An object that takes both press and drag keeps its press, and its up waits for the release.
    if (d.pointerPress != d.pointerDrag) {
        // The drag takes the press over: the control under it lets go and will not click.
        EventSystem::Execute<IPointerUpHandler>(d.pointerPress.Get(), d, &IPointerUpHandler::OnPointerUp);
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // Read again because the handlers called above may have destroyed the dragged object.
    if (GameObject* still = d.pointerDrag.Get())
        EventSystem::Execute<IDragHandler>(still, d, &IDragHandler::OnDrag);
}

void Release(GameObject* hit, bool mayClick) {
    State& s = S();
    PointerEventData& d = s.data;
    GameObject* press = d.pointerPress.Get();
    EventSystem::Execute<IPointerUpHandler>(press, d, &IPointerUpHandler::OnPointerUp);
    // The handler is looked up from the object now under the pointer, so a release over a child of
    // the pressed control still counts.
    if (mayClick && press && d.eligibleForClick &&
        EventSystem::GetEventHandler<IPointerClickHandler>(hit) == press)
        EventSystem::Execute<IPointerClickHandler>(press, d, &IPointerClickHandler::OnPointerClick);
    if (d.dragging)
        EventSystem::Execute<IEndDragHandler>(d.pointerDrag.Get(), d, &IEndDragHandler::OnEndDrag);
    // Cleared last, so the up, click and end-drag handlers can still read the press they belong
    // to.
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    d.eligibleForClick = false;
    s.pressing = false;
}

}  // namespace

void EventSystem::Process() {
    State& s = S();
    PointerEventData& d = s.data;
    const Vec2 position = Input::PointerPosition();
    d.delta = s.hasLastPosition ? position - s.lastPosition : Vec2{};
    d.position = position;
    s.lastPosition = position;
    s.hasLastPosition = true;

    GameObject* hit = Input::PointerSeen() ? UISystem::Raycast(position) : nullptr;
    s.overUI = hit != nullptr;
    d.pointerCurrentRaycast = hit;

    // Both can be true in one frame; a quick tap then runs Press and Release below in the same
    // call.
    const bool down = Input::GetPointerDown(), up = Input::GetPointerUp();
    // A press can end without a release (the window lost focus): let go without a click.
    if (s.pressing && (down || (!up && !Input::GetPointer()))) Release(nullptr, false);
    // Hover comes before the press, so a control touched out of nowhere gets its enter before its
    // down.
    HandleEnterExit(hit);
    if (down) Press(hit);
    // Runs before the release, so movement in the final frame can still become a drag and cancel
    // the click.
    if (s.pressing) ProcessDrag();
    if (up && s.pressing) Release(hit, true);
}

bool EventSystem::IsPointerOverUI() {
    return S().overUI;
}

bool EventSystem::PressStartedOverUI() {
    return S().pressStartedOverUI;
}

bool EventSystem::IsDragging() {
    return S().data.dragging;
}

const PointerEventData& EventSystem::Pointer() {
    return S().data;
}

float EventSystem::DragThreshold() {
    return S().dragThreshold;
}

void EventSystem::SetDragThreshold(float pixels) {
    // The threshold is squared when used, so an unclamped -10 would act like 10. At 0 any movement
    // starts a drag.
    S().dragThreshold = pixels < 0 ? 0 : pixels;
}

void EventSystem::Reset() {
    S() = State{};
}

}  // namespace engine
