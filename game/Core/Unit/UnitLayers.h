#pragma once

namespace Quillfen {

// The physics layer that stands first in a mask: the lowest of its layers that has a name, as the
// names of MainManager's masks are read. 0 ("Default") when the mask names none.
int FirstNamedLayer(int mask);

}  // namespace Quillfen
