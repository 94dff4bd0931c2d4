#pragma once

#include <initializer_list>
#include <string>

namespace engine {

// A shared library opened when it is first needed instead of at start-up. The sound mixer and the image
// codecs each pull in dozens of libraries (synthesisers, decoders, sound servers, picture formats) whose
// loading was most of a headless start-up that uses neither. Once opened, a library stays for the rest
// of the process: the mixer's thread may run its code until SDL shuts down.
class SdlLibrary {
public:
    // Tries each file name in turn until one opens.
    explicit SdlLibrary(std::initializer_list<const char*> names);
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    bool Loaded() const { return _handle != nullptr; }
    // Why the library or the last function asked for is missing; empty while nothing failed.
    const std::string& Error() const { return _error; }

    // Points `function` at the library's function of that name; false (and Error() says which) when the
    // library is not loaded or lacks it.
    template <class Function>
    bool Bind(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(Find(name));
        return function != nullptr;
    }

private:
    void* Find(const char* name);

    void* _handle = nullptr;
    std::string _error;
};

}  // namespace engine
