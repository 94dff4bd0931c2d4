#pragma once

#include <any>
#include <utility>
#include <vector>

namespace Oxbrace {

// Editor marker: offer the given values as a drop-down list for the field. Nothing reads it at run time.
struct DropdownAttribute {
    explicit DropdownAttribute(std::vector<std::any> values) : dropdownValues(std::move(values)) {}

    std::vector<std::any> dropdownValues;
};

}  // namespace Oxbrace
