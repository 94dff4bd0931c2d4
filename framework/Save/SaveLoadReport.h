#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonCodec.h"

namespace Oxbrace {

// What the records could not take from the save as it was stored: a field of the wrong type left at its
// default, an element left out, a value out of range repaired. Each is said in one message naming the
// record and the field; the save service then keeps the file it loaded (it holds more than the game
// now has) and has those records written again as they are now.
class SaveLoadReport {
public:
    static void Note(std::string_view saveKey, std::string_view what);

    // Brings a loaded value into [lo, hi], the nearest valid value; true (with one message naming the
    // record and the field) when it had to.
    template <class T>
    static bool Clamp(std::string_view saveKey, std::string_view field, T& value, T lo, T hi) {
        if (value >= lo && value <= hi) return false;
        const T kept = value < lo ? lo : hi;
        Note(saveKey, "field '" + std::string(field) + "' is " + Text(value) + ", " +
                          (value < lo ? "below " + Text(lo) : "above " + Text(hi)) + "; it is " + Text(kept) +
                          " now");
        value = kept;
        return true;
    }

    // Leaves out every element that `usable` refuses, each with one message that says why (`why`, as in
    // "is not a unit of the unit table"); true when any was left out.
    template <class T, class Usable>
    static bool LeaveOut(std::string_view saveKey, std::string_view field, std::vector<T>& values,
                         Usable usable, std::string_view why) {
        const size_t before = values.size();
        std::erase_if(values, [&](const T& value) {
            if (usable(value)) return false;
            NoteLeftOut(saveKey, field, Text(value), why);
            return true;
        });
        return values.size() != before;
    }
    // One message for an element left out of a field.
    static void NoteLeftOut(std::string_view saveKey, std::string_view field, std::string_view value,
                            std::string_view why);

    // A value as the file writes it ("-5000", "\"K99\"").
    template <class T>
    static std::string Text(const T& value) {
        return engine::json::JsonCodec<T>::Write(value).dump(-1, ' ', false,
                                                             engine::json::Json::error_handler_t::replace);
    }

    // The records noted since the last Reset.
    static const std::set<std::string, std::less<>>& NotedKeys();
    static void Reset();
};

}  // namespace Oxbrace
