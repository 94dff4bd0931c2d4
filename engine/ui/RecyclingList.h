#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// A vertical list of many rows of one height in a scroll view, of which only the visible rows exist:
// rows that scroll out are switched off and bound again to the data index that scrolls in.
// Put it on (or point it at) a ScrollRect; it sizes the scroll view's content to fit every row.
class RecyclingList : public Component {
public:
    // Builds one row under the content; the list places it and hands it to bindCell.
    using CellFactory = std::function<GameObject&(RectTransform& content)>;
    // Fills a row with the data at index.
    using CellBinder = std::function<void(GameObject& cell, int index)>;

    Ref<ScrollRect> scrollRect;  // the one on this object when not set
    CellFactory cellFactory;
    CellBinder bindCell;
    float cellHeight = 100;  // canvas units
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;

    int DataCount() const { return _count; }
    // Sets the number of rows and lays the list out again at the given vertical position (1: the top).
    void ReloadData(int count, float verticalNormalizedPosition = 1);
    // Binds every visible row again, where the data changed but not its length.
    void RefreshCells();

    // The row showing a data index, or null when that index is not on screen.
    GameObject* CellAt(int index) const;
    int VisibleCellCount() const { return static_cast<int>(_visible.size()); }
    // Rows made so far, shown and spare.
    int CreatedCellCount() const { return static_cast<int>(_visible.size() + _spare.size()); }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Cell {
        Ref<GameObject> object;
        int index = -1;
    };

    ScrollRect* Scroll() const;
    void SizeContent();
    void UpdateVisibleCells(bool rebindAll);
    void Place(GameObject& cell, int index) const;
    bool VisibleRange(int& first, int& last) const;

    int _count = 0;
    std::vector<Cell> _visible;
    std::vector<Ref<GameObject>> _spare;
    Ref<ScrollRect> _listening;
    ListenerKey _listenerKey;
};

}  // namespace engine
