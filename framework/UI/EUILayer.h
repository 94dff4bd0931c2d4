#pragma once

namespace Oxbrace {

// Drawing layers of the views, back to front.
enum class EUILayer { Background = 0, Menu = 1, Popup = 2, AlwaysOnTop = 3 };

constexpr int UI_LAYER_COUNT = 4;
const char* UILayerName(EUILayer layer);

}  // namespace Oxbrace
