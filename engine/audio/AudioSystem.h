#pragma once

#include <memory>

#include "engine/audio/IAudioBackend.h"

namespace engine {

// The one audio back-end of the run. Until one is set, sounds go to a HeadlessAudioBackend, so tests
// and headless runs need no set-up.
class AudioSystem {
public:
    static IAudioBackend& Backend();
    // Null goes back to a fresh headless back-end. Voices of the back-end being replaced are dropped
    // with it; their sources' later calls are ignored by the new one.
    static void SetBackend(std::unique_ptr<IAudioBackend> backend);
    static VoiceId NewVoiceId() { return ++_lastVoiceId; }

    // Sets a back-end for a scope and puts a headless one back at its end, so a device back-end is
    // closed before the libraries under it shut down.
    class BackendScope {
    public:
        explicit BackendScope(std::unique_ptr<IAudioBackend> backend) { SetBackend(std::move(backend)); }
        ~BackendScope() { SetBackend(nullptr); }
        BackendScope(const BackendScope&) = delete;
        BackendScope& operator=(const BackendScope&) = delete;
    };

private:
    static std::unique_ptr<IAudioBackend>& Slot();
    static inline VoiceId _lastVoiceId = 0;
};

}  // namespace engine
