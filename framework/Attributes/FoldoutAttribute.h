#pragma once

#include <string>
#include <utility>

namespace Oxbrace {

// Editor marker: group the field under a foldable heading. Nothing reads it at run time.
struct FoldoutAttribute {
    FoldoutAttribute(std::string headingName, bool foldAll)
        : name(std::move(headingName)), foldEverything(foldAll) {}

    std::string name;
    bool foldEverything;
};

}  // namespace Oxbrace
