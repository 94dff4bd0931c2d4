/*
 * Holds one process-wide table of sound assets, constructed on first use.
 */
#include "framework/Sound/SoundSOLibrary.h"

namespace Oxbrace {

engine::AddressableAssets<SoundSO>& SoundSOLibrary::Library() {
    static engine::AddressableAssets<SoundSO> library("sound asset");
    return library;
}

}  // namespace Oxbrace
