#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"

namespace engine {

// Reads a figure's look from a JSON file under assets/ (looks/*.json). Comments (// and /* */) are
// allowed. Units: the figure's origin is where it stands, y points up, 1 unit is one world unit;
// angles are degrees, counter-clockwise; colours are "#RRGGBB" or "#RRGGBBAA".
//
//   {
//     "base": "looks/melee_base.json",   // optional: start from another look (see below)
//     "parts": [                         // drawn in this order, later ones on top
//       { "name": "hips",  "shape": "none", "offset": [0, 0.45] },
//       { "name": "body",  "parent": "hips", "size": [0.5, 0.7], "center": [0, 0.35], "color": "#3C6FD8" },
//       { "name": "head",  "parent": "body", "shape": "circle", "size": 0.42, "offset": [0, 0.9] },
//       { "name": "arm",   "parent": "body", "size": [0.12, 0.45], "center": [0, -0.2], "offset": [0.28, 0.6]
//       }, { "name": "blade", "parent": "arm", "shape": "polygon", "offset": [0, -0.4],
//         "points": [[-0.04, 0], [0.04, 0], [0, -0.6]], "color": "#C8D0DC" },
//       { "name": "bow",   "shape": "line", "points": [[0, -0.4], [0.2, 0], [0, 0.4]], "width": 0.04 }
//     ],
//     "animations": {
//       "Idle":   { "duration": 1.0, "loop": true,
//                   "keys": { "body": [ { "t": 0, "y": 0 }, { "t": 0.5, "y": 0.04 }, { "t": 1, "y": 0 } ] }
//                   },
//       "Attack": { "duration": 1.0,
//                   "events": [ { "name": "hit", "t": 0.4 } ],
//                   "keys": { "arm": [ { "t": 0, "rotation": 0 }, { "t": 0.4, "rotation": -100 } ] } }
//     }
//   }
//
// Part fields: "name" (required, unique); "parent" (another part, listed anywhere; none: the
// figure's origin); "shape": "rect" (default), "circle", "polygon", "line", or "none" for a joint
// that is not drawn and only carries other parts; "size" ([w, h] or one number; a circle's
// diameter is its first value; rect and circle only); "points" (polygon: 3 or more corners, line: 2
// or more points; relative to "center"); "center" (where the shape sits relative to the part's
// pivot, default [0, 0]); "offset" (the pivot, in the parent's space); "rotation"; "scale" (number
// or [x, y]); "color" (default white); "filled" (default true; false draws the outline); "width"
// (of lines and outlines, in figure units, default 0.05).
//
// Animation fields: "duration" (required, seconds, 0 or more); "loop" (how it is meant to play
// when the player is not told, default false); "events" (name and time "t", each within the
// duration); "keys" (per part name, a list of keys in time order). A key has "t" (within the
// duration) and any of "offset" ([x, y]), "x", "y", "rotation" and "scale" (number or [x, y]).
// Offsets and rotations are added to the part's rest pose, scales multiply it; each channel is
// interpolated linearly over the keys that set it and held before the first and after the last.
//
// "base": the named look is read first, then this file is laid over it: a part whose name the
// base has changes only the fields given here, other parts are added at the end; an animation the
// base has changes only the fields given here, and its "keys" change only the parts named.
//
// Every mistake (unknown field, wrong type, unknown part, time past the duration, ...) throws
// std::runtime_error naming the file and the field: "looks/knight.json: animations.Attack.events[1].t: ...".
class SkeletonDataLoader {
public:
    // The look at assets/<relativePath>, read once and shared by every later call for that path.
    static std::shared_ptr<const SkeletonData> Load(const std::string& relativePath);
    // Reads look text; `source` names it in messages. A "base" is read through Load.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view text, const std::string& source);
    // Forgets the looks read so far (tests that write their own files).
    static void ClearCache();
};

}  // namespace engine
