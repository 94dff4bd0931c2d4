#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/render/SortingLayers.h"

namespace engine {

// A renderer's sorting layer: its name, set and compared as a string, and its draw rank, looked up on
// the first read after the name is set (and again only after the layers are redefined), so that
// sorting a frame compares integers instead of searching the layer list by name.
class SortingLayerName {
public:
    SortingLayerName() : SortingLayerName(std::string_view("Default")) {}
    explicit SortingLayerName(std::string_view name);

    // Assigned and read as the name itself, as a plain string field would be.
    SortingLayerName& operator=(std::string_view name);
    operator const std::string&() const { return _name; }
    // The layer's draw rank (SortingLayers::Rank of the name).
    int Rank() const {
        if (_resolvedFor != SortingLayers::Generation()) Resolve();
        return _rank;
    }

    friend bool operator==(const SortingLayerName& a, const SortingLayerName& b) {
        return a._name == b._name;
    }
    friend bool operator==(const SortingLayerName& a, std::string_view b) { return a._name == b; }
    friend std::ostream& operator<<(std::ostream& out, const SortingLayerName& name);

private:
    void Resolve() const;

    std::string _name;
    mutable int _rank = 0;
    mutable int _resolvedFor = -1;  // the layer list's generation the rank was looked up in
};

}  // namespace engine
