/*
 * Turns a look's JSON into SkeletonData, reporting bad input as a runtime_error that names the
 * source and the field. The text is parsed, its bases are read recursively and merged as raw JSON,
 * and only the merged document is checked and built, so a look with a base can carry just the
 * fields it changes. Load keeps finished data per path and hands the same object to later callers;
 * Parse neither consults nor fills that cache.
 */
#include "engine/anim/SkeletonDataLoader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Assets.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Worded with an article to fit the "expected ..., got ..." messages. The default takes in the
// signed, unsigned and floating-point kinds, which are all just numbers to a look.
const char* TypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::discarded:
            return "nothing";
        default:
            return "a number";
    }
}

// std::to_string writes six decimals, which are trimmed for messages: 1.5 goes from "1.500000" to
// "1.5", and 2 from "2.000000" through "2." to "2".
std::string Format(double v) {
    std::string s = std::to_string(v);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Reads one look, throwing with the file and the path of the field at fault.
class LookReader {
public:
    explicit LookReader(std::string source) : _source(std::move(source)) {}

    // An empty path stands for the top of the document and is left out of the message. Since this
    // never returns, the readers can use a value right after its check.
    [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
        throw std::runtime_error(_source + ": " + (path.empty() ? "" : path + ": ") + what);
    }

    // A misspelt field would otherwise be ignored and leave its default in place. A new field
    // therefore has to be added to the caller's list as well as to the code that reads it.
    void OnlyFields(const Json& object, const std::string& path,
                    std::initializer_list<const char*> allowed) const {
        for (const auto& [key, value] : object.items()) {
            bool known = false;
            for (const char* a : allowed) known = known || key == a;
            if (known) continue;
            std::string list;
            for (const char* a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
            Fail(Join(path, key), "unknown field (expected one of: " + list + ")");
        }
    }

    const Json& Object(const Json& j, const std::string& path) const {
        if (!j.is_object()) Fail(path, std::string("expected an object, got ") + TypeName(j));
        return j;
    }

    float Number(const Json& j, const std::string& path) const {
        if (!j.is_number()) Fail(path, std::string("expected a number, got ") + TypeName(j));
        double v = j.get<double>();
        // Checked on the double, before narrowing, so every float handed on is finite and within a
        // million of zero.
        if (!std::isfinite(v) || std::fabs(v) > 1e6) Fail(path, "number out of range");
        return static_cast<float>(v);
    }

    std::string String(const Json& j, const std::string& path) const {
        if (!j.is_string()) Fail(path, std::string("expected a string, got ") + TypeName(j));
        return j.get<std::string>();
    }

    bool Bool(const Json& j, const std::string& path) const {
        if (!j.is_boolean()) Fail(path, std::string("expected true or false, got ") + TypeName(j));
        return j.get<bool>();
    }

    Vec2 Pair(const Json& j, const std::string& path) const {
        if (!j.is_array() || j.size() != 2) Fail(path, std::string("expected [x, y], got ") + Describe(j));
        return {Number(j[0], path + "[0]"), Number(j[1], path + "[1]")};
    }

    // One number for both axes, or [x, y].
    Vec2 NumberOrPair(const Json& j, const std::string& path) const {
        if (j.is_number()) {
            float v = Number(j, path);
            return {v, v};
        }
        // Pair would reject this too, but its message would not say that a single number is also
        // accepted.
        if (!j.is_array()) Fail(path, std::string("expected a number or [x, y], got ") + TypeName(j));
        return Pair(j, path);
    }

    Color ColorOf(const Json& j, const std::string& path) const {
        std::string text = String(j, path);
        std::optional<Color> c = Color::FromHex(text);
        if (!c) Fail(path, "\"" + text + "\" is not a colour (expected \"#RRGGBB\" or \"#RRGGBBAA\")");
        return *c;
    }

    static std::string Join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }
    static std::string Index(const std::string& path, size_t i) {
        return path + "[" + std::to_string(i) + "]";
    }

    std::shared_ptr<SkeletonData> Build(const Json& root) const {
        auto data = std::make_shared<SkeletonData>();
        // Resolve passes a document that is not an object through untouched, so a look with the
        // wrong top level is rejected here.
        Object(root, "");
        // Resolve has already used up "base" by now; listing it keeps it among the names offered
        // when a field is unknown.
        OnlyFields(root, "", {"base", "parts", "animations"});
        if (!root.contains("parts")) Fail("parts", "missing (a look needs at least one part)");
        // Parts go first because the animations' keys are matched to parts by name through data.
        ReadParts(root["parts"], *data);
        if (root.contains("animations")) ReadAnimations(root["animations"], *data);
        return data;
    }

private:
    // Gives the length of an array, so three numbers where two belong read as "expected [x, y],
    // got an array of 3".
    static std::string Describe(const Json& j) {
        if (j.is_array()) return "an array of " + std::to_string(j.size());
        return TypeName(j);
    }

    void ReadParts(const Json& parts, SkeletonData& data) const {
        if (!parts.is_array())
            Fail("parts", std::string("expected an array of parts, got ") + TypeName(parts));
        if (parts.empty()) Fail("parts", "empty (a look needs at least one part)");
        for (size_t i = 0; i < parts.size(); ++i) {
            std::string path = Index("parts", i);
            const Json& j = Object(parts[i], path);
            SkeletonData::Part part;
            if (!j.contains("name")) Fail(path, "missing \"name\"");
            part.name = String(j["name"], path + ".name");
            if (part.name.empty()) Fail(path + ".name", "empty");
            // Parents and keys refer to parts by name, so names must be unique. data.parts holds
            // only the earlier entries here, so a part is not compared with itself.
            if (data.FindPart(part.name) >= 0)
                Fail(path + ".name", "a second part named \"" + part.name + "\"");
            // From here on messages carry the name as well as the index, as in parts[2]
            // ("arm").size.
            path += " (\"" + part.name + "\")";
            OnlyFields(j, path,
                       {"name", "parent", "shape", "size", "center", "points", "color", "filled", "width",
                        "offset", "rotation", "scale"});
            std::string shape = j.contains("shape") ? String(j["shape"], path + ".shape") : "rect";
            if (shape == "none")
                part.visible = false;
            else if (shape == "rect")
                part.shape = EShape::Rectangle;
            else if (shape == "circle")
                part.shape = EShape::Circle;
            else if (shape == "polygon")
                part.shape = EShape::Polygon;
            else if (shape == "line")
                part.shape = EShape::Line;
            else
                Fail(path + ".shape",
                     "\"" + shape + "\" is not a shape (expected rect, circle, polygon, line or none)");
            // A part of shape none keeps the default Rectangle in part.shape, so visibility has to
            // be tested as well.
            bool sized = part.visible && (part.shape == EShape::Rectangle || part.shape == EShape::Circle);
            // These checks see the merged part: a look that changes a base part's shape to none is
            // still refused if the base gave that part a colour, because merging replaces fields
            // but does not remove them.
            if (!part.visible)
                for (const char* drawn : {"size", "points", "center", "color", "filled", "width"})
                    if (j.contains(drawn)) Fail(path + "." + drawn, "a part of shape none is not drawn");
            if (j.contains("size")) {
                if (!sized) Fail(path + ".size", "only rect and circle parts have a size (use points)");
                part.size = NumberOrPair(j["size"], path + ".size");
                if (part.size.x < 0 || part.size.y < 0) Fail(path + ".size", "negative");
            }
            if (j.contains("points")) {
                if (sized) Fail(path + ".points", "only polygon and line parts have points (use size)");
                const Json& pts = j["points"];
                if (!pts.is_array())
                    Fail(path + ".points", std::string("expected an array of [x, y], got ") + TypeName(pts));
                for (size_t k = 0; k < pts.size(); ++k)
                    part.points.push_back(Pair(pts[k], Index(path + ".points", k)));
            }
            // Also catches a polygon or line with no "points" field at all, since its list is then
            // empty. Rectangles, circles and undrawn parts need none.
            size_t needed = !part.visible                   ? 0
                            : part.shape == EShape::Polygon ? 3
                            : part.shape == EShape::Line    ? 2
                                                            : 0;
            if (part.points.size() < needed)
                Fail(path + ".points", "a " + shape + " needs at least " + std::to_string(needed) +
                                           " points, got " + std::to_string(part.points.size()));
            if (j.contains("center")) part.center = Pair(j["center"], path + ".center");
            if (j.contains("color")) part.color = ColorOf(j["color"], path + ".color");
            if (j.contains("filled")) part.filled = Bool(j["filled"], path + ".filled");
            if (j.contains("width")) {
                part.lineWidth = Number(j["width"], path + ".width");
                if (part.lineWidth <= 0) Fail(path + ".width", "must be above 0");
            }
            if (j.contains("offset")) part.offset = Pair(j["offset"], path + ".offset");
            if (j.contains("rotation")) part.rotation = Number(j["rotation"], path + ".rotation");
            if (j.contains("scale")) part.scale = NumberOrPair(j["scale"], path + ".scale");
            data.parts.push_back(std::move(part));
        }
        ResolveParents(parts, data);
    }

    // After every part is known, so a far limb can be listed before the body it hangs from.
    void ResolveParents(const Json& parts, SkeletonData& data) const {
        // Entry i of the JSON array is data.parts[i], because ReadParts adds exactly one part per
        // entry or throws.
        for (size_t i = 0; i < parts.size(); ++i) {
            if (!parts[i].contains("parent")) continue;
            std::string path = Index("parts", i) + " (\"" + data.parts[i].name + "\").parent";
            std::string parent = String(parts[i]["parent"], path);
            int index = data.FindPart(parent);
            if (index < 0) Fail(path, "no part named \"" + parent + "\"");
            data.parts[i].parent = index;
        }
        // Walks up from each part until it reaches a root. Coming back to part i is a loop; the
        // step limit catches a loop that i hangs from without belonging to it. With three parts
        // where a hangs from b, b from c and c from b, the walk from a never meets a again and
        // stops at step 4, while a sound chain of three takes at most two steps.
        for (size_t i = 0; i < data.parts.size(); ++i) {
            std::string chain = data.parts[i].name;
            int at = data.parts[i].parent;
            for (size_t steps = 0; at >= 0; ++steps) {
                chain += " -> " + data.parts[static_cast<size_t>(at)].name;
                if (static_cast<size_t>(at) == i || steps > data.parts.size())
                    Fail(Index("parts", i) + " (\"" + data.parts[i].name + "\").parent",
                         "parents loop: " + chain);
                at = data.parts[static_cast<size_t>(at)].parent;
            }
        }
    }

    void ReadAnimations(const Json& animations, SkeletonData& data) const {
        Object(animations, "animations");
        // ordered_json iterates in insertion order, so animations keep the order of the file, with
        // those a look adds following the ones from its base.
        for (const auto& [name, value] : animations.items()) {
            std::string path = Join("animations", name);
            if (name.empty()) Fail(path, "an animation needs a name");
            const Json& j = Object(value, path);
            OnlyFields(j, path, {"duration", "loop", "events", "keys"});
            SkeletonData::Animation a;
            a.name = name;
            if (!j.contains("duration")) Fail(path, "missing \"duration\"");
            // Must be read before events and keys, whose times TimeWithin checks against it. Zero
            // is allowed, but then the only valid time is 0.
            a.duration = Number(j["duration"], path + ".duration");
            if (a.duration < 0) Fail(path + ".duration", "negative");
            if (j.contains("loop")) a.loop = Bool(j["loop"], path + ".loop");
            if (j.contains("events")) ReadEvents(j["events"], path + ".events", a);
            if (j.contains("keys")) ReadKeys(j["keys"], path + ".keys", a, data);
            data.animations.push_back(std::move(a));
        }
    }

    // Both ends are allowed, so a key may sit exactly on the duration. Times are checked after
    // merging: if a look shortens a base animation from 1 to 0.5 and keeps a key at 1, it fails
    // with "1 is past the animation's duration (0.5)".
    float TimeWithin(const Json& j, const std::string& path, const SkeletonData::Animation& a) const {
        if (!j.contains("t")) Fail(path, "missing \"t\" (the time in seconds)");
        float t = Number(j["t"], path + ".t");
        if (t < 0) Fail(path + ".t", "negative");
        if (t > a.duration)
            Fail(path + ".t", Format(t) + " is past the animation's duration (" + Format(a.duration) + ")");
        return t;
    }

    void ReadEvents(const Json& events, const std::string& path, SkeletonData::Animation& a) const {
        if (!events.is_array())
            Fail(path, std::string("expected an array of events, got ") + TypeName(events));
        for (size_t i = 0; i < events.size(); ++i) {
            std::string at = Index(path, i);
            const Json& j = Object(events[i], at);
            OnlyFields(j, at, {"name", "t"});
            SkeletonData::AnimationEvent ev;
            if (!j.contains("name")) Fail(at, "missing \"name\"");
            ev.name = String(j["name"], at + ".name");
            if (ev.name.empty()) Fail(at + ".name", "empty");
            ev.time = TimeWithin(j, at, a);
            a.events.push_back(std::move(ev));
        }
        // Events may be listed in any order, unlike keys, so they are sorted here.
        std::stable_sort(a.events.begin(), a.events.end(),
                         [](const auto& x, const auto& y) { return x.time < y.time; });
    }

    // Splits each part's list of keys into five channels, and a key adds only to the channels it
    // mentions. With rotation 0 at 0, x 1 at 0.5 and rotation 90 at 1, rotation has two entries
    // and passes through 45 at 0.5, while x has one entry and is 1 throughout.
    void ReadKeys(const Json& keys, const std::string& path, SkeletonData::Animation& a,
                  const SkeletonData& data) const {
        Object(keys, path);
        for (const auto& [partName, list] : keys.items()) {
            std::string partPath = Join(path, partName);
            int part = data.FindPart(partName);
            if (part < 0) Fail(partPath, "no part named \"" + partName + "\"");
            if (!list.is_array())
                Fail(partPath, std::string("expected an array of keys, got ") + TypeName(list));
            SkeletonData::PartTimeline tl;
            tl.part = part;
            // Below any time TimeWithin accepts, so the first key always passes the order check.
            float previous = -1;
            for (size_t i = 0; i < list.size(); ++i) {
                std::string at = Index(partPath, i);
                const Json& k = Object(list[i], at);
                OnlyFields(k, at, {"t", "offset", "x", "y", "rotation", "scale"});
                float t = TimeWithin(k, at, a);
                // Equal times are accepted and make a jump: with values 5 and 9 both at time 1 and
                // a later key after them, the channel reads 5 at 1 and moves on from 9 just after.
                // SampleKeys relies on this order.
                if (t < previous)
                    Fail(at + ".t", Format(t) + " comes before the previous key's " + Format(previous) +
                                        " (keys are listed in time order)");
                previous = t;
                // "offset" writes to both the x and y channels, so combining them would give one
                // channel two entries from the same key.
                if (k.contains("offset") && (k.contains("x") || k.contains("y")))
                    Fail(at, "give \"offset\" or \"x\" / \"y\", not both");
                if (k.contains("offset")) {
                    Vec2 o = Pair(k["offset"], at + ".offset");
                    tl.x.push_back({t, o.x});
                    tl.y.push_back({t, o.y});
                }
                if (k.contains("x")) tl.x.push_back({t, Number(k["x"], at + ".x")});
                if (k.contains("y")) tl.y.push_back({t, Number(k["y"], at + ".y")});
                if (k.contains("rotation"))
                    tl.rotation.push_back({t, Number(k["rotation"], at + ".rotation")});
                if (k.contains("scale")) {
                    Vec2 s = NumberOrPair(k["scale"], at + ".scale");
                    tl.scaleX.push_back({t, s.x});
                    tl.scaleY.push_back({t, s.y});
                }
            }
            a.timelines.push_back(std::move(tl));
        }
    }

    std::string _source;
};

Json ParseJson(std::string_view text, const std::string& source) {
    try {
        // The null is the unused parser callback, and the true makes bad text throw, which the
        // handler below rewords to include the source. Comments in the JSON are accepted.
        return Json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& e) {
        throw std::runtime_error(source + ": not valid JSON: " + e.what());
    }
}

// Lays `over` on `base` as the loader header describes.
void MergeInto(Json& base, const Json& over) {
    for (const auto& [key, value] : over.items()) {
        // The link has already been followed by Resolve and must not end up in the merged look.
        if (key == "base") continue;
        // Merging part by part needs arrays on both sides. Anything else falls to the plain
        // replacement at the end, which leaves a value of the wrong type for LookReader to report.
        if (key == "parts" && base.contains("parts") && base["parts"].is_array() && value.is_array()) {
            for (const Json& part : value) {
                // Looked up afresh for each part, since the push_back below may move the array's
                // elements and leave an older pointer dangling.
                Json* same = nullptr;
                if (part.is_object() && part.contains("name"))
                    for (Json& b : base["parts"])
                        if (b.is_object() && b.contains("name") && b["name"] == part["name"]) same = &b;
                // A matched part takes over the given fields and keeps its place in the draw
                // order; others go to the end and are drawn on top. Base parts arm and body,
                // overlaid with a recoloured body and a new hat, give arm, body, hat.
                if (same)
                    for (const auto& [field, v] : part.items()) (*same)[field] = v;
                else
                    base["parts"].push_back(part);
            }
        } else if (key == "animations" && base.contains("animations") && base["animations"].is_object() &&
                   value.is_object()) {
            for (const auto& [name, anim] : value.items()) {
                // For a name the base lacks, operator[] inserts a null, which is not an object, so
                // the check below takes the new animation whole.
                Json& target = base["animations"][name];
                if (!target.is_object() || !anim.is_object()) {
                    target = anim;
                    continue;
                }
                for (const auto& [field, v] : anim.items()) {
                    // Keys are merged one level deeper: a part named here has its whole list
                    // replaced, and the base's other parts keep theirs. Every other field, events
                    // included, is replaced outright.
                    if (field == "keys" && target.contains("keys") && target["keys"].is_object() &&
                        v.is_object())
                        for (const auto& [part, keys] : v.items()) target["keys"][part] = keys;
                    else
                        target[field] = v;
                }
            }
        } else {
            base[key] = value;
        }
    }
}

// The look's JSON with its bases laid under it; `chain` holds the files being read, to catch a cycle.
Json Resolve(Json doc, const std::string& source, std::vector<std::string>& chain) {
    // Ends the recursion at the first document that has no base.
    if (!doc.is_object() || !doc.contains("base")) return doc;
    LookReader reader(source);
    std::string basePath = reader.String(doc["base"], "base");
    // The chain starts with the look's own name, so a look naming itself is caught as well as a
    // longer cycle.
    for (const std::string& s : chain)
        if (s == basePath)
            reader.Fail("base", "\"" + basePath + "\" is already being read (a look cannot be its own base)");
    std::optional<std::string> text = Assets::ReadText(basePath);
    if (!text)
        reader.Fail("base", "cannot read \"" + basePath + "\" (looked at " + Assets::PathOf(basePath) + ")");
    // The chain holds only the files currently being read, hence the pop once the base is done. If
    // reading throws, the pop is skipped, but the chain goes away with the failed Load or Parse.
    chain.push_back(basePath);
    Json base = Resolve(ParseJson(*text, basePath), basePath, chain);
    chain.pop_back();
    // MergeInto writes to base by string key, which needs an object. The error names the base
    // file, where the mistake is, and not the look that refers to it.
    if (!base.is_object()) LookReader(basePath).Fail("", "expected an object at the top");
    // The base already has its own bases under it, so the file nearest to the look wins wherever
    // they overlap.
    MergeInto(base, doc);
    return base;
}

// Built on first use, so it does not depend on the initialization order of other statics. Its
// shared pointers keep every loaded look alive until ClearCache.
std::map<std::string, std::shared_ptr<const SkeletonData>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>> cache;
    return cache;
}

std::shared_ptr<const SkeletonData> ParseWithChain(std::string_view text, const std::string& source,
                                                   std::vector<std::string>& chain) {
    Json doc = ParseJson(text, source);
    std::string label = source;
    // Has to be read before doc is moved from below. An error found after merging may come from
    // either file, so the label names the direct base too, while data->source keeps the plain
    // name.
    if (doc.is_object() && doc.contains("base") && doc["base"].is_string())
        label += " (on base " + doc["base"].get<std::string>() + ")";
    Json merged = Resolve(std::move(doc), source, chain);
    std::shared_ptr<SkeletonData> data = LookReader(label).Build(merged);
    data->source = source;
    return data;
}

}  // namespace

// A look that fails throws before it is stored, so the next call tries again. Only the requested
// look is cached, as built data; its bases are read as JSON again for each look that uses them.
std::shared_ptr<const SkeletonData> SkeletonDataLoader::Load(const std::string& relativePath) {
    auto& cache = Cache();
    if (auto it = cache.find(relativePath); it != cache.end()) return it->second;
    std::optional<std::string> text = Assets::ReadText(relativePath);
    if (!text)
        throw std::runtime_error(relativePath + ": cannot read the look (looked at " +
                                 Assets::PathOf(relativePath) + ")");
    std::vector<std::string> chain{relativePath};
    auto data = ParseWithChain(*text, relativePath, chain);
    cache.emplace(relativePath, data);
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonDataLoader::Parse(std::string_view text,
                                                              const std::string& source) {
    // Seeding the chain with source means that text naming its own source as base is refused as a
    // cycle.
    std::vector<std::string> chain{source};
    return ParseWithChain(text, source, chain);
}

// Figures that share a look keep it alive through their own pointers. A later Load of the same
// path builds a new object, so old and new figures no longer share data.
void SkeletonDataLoader::ClearCache() {
    Cache().clear();
}

}  // namespace engine
