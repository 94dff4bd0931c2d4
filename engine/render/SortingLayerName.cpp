/*
 * Setting a different name only marks the stored rank stale; the search by name waits for Rank().
 */
#include "engine/render/SortingLayerName.h"

#include <ostream>

#include "engine/render/SortingLayers.h"

namespace engine {

SortingLayerName::SortingLayerName(std::string_view name) : _name(name) {}

SortingLayerName& SortingLayerName::operator=(std::string_view name) {
    if (_name != name) {
        _name.assign(name);
        // Generations count up from 0, so -1 forces a new lookup.
        _resolvedFor = -1;
    }
    return *this;
}

void SortingLayerName::Resolve() const {
    _rank = SortingLayers::Rank(_name);
    _resolvedFor = SortingLayers::Generation();
}

std::ostream& operator<<(std::ostream& out, const SortingLayerName& name) {
    return out << name._name;
}

}  // namespace engine
