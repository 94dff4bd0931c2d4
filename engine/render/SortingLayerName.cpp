#include "engine/render/SortingLayerName.h"

#include <ostream>

#include "engine/render/SortingLayers.h"

namespace engine {

SortingLayerName::SortingLayerName(std::string_view name) : _name(name) {}

SortingLayerName& SortingLayerName::operator=(std::string_view name) {
    if (_name != name) {
        _name.assign(name);
        _resolvedFor = -1;
    }
    return *this;
}

int SortingLayerName::Rank() const {
    if (_resolvedFor != SortingLayers::Generation()) {
        _rank = SortingLayers::Rank(_name);
        _resolvedFor = SortingLayers::Generation();
    }
    return _rank;
}

std::ostream& operator<<(std::ostream& out, const SortingLayerName& name) {
    return out << name._name;
}

}  // namespace engine
