#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/audio/Synth.h"
#include "engine/platform/Assets.h"

namespace audiotest {

// What the description files under the sound folder say, read here on their own terms rather than
// through the synthesiser; `sound` is the synthesiser's reading, for rendering an expected clip.
struct Described {
    std::string file;
    float seconds = 0;
    bool loop = false;
    int sampleRate = 0;
    engine::SynthSound sound;
};

// Every described sound by name.
inline std::map<std::string, Described> ReadDescriptions() {
    std::map<std::string, Described> out;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::Assets::PathOf(engine::Synth::ASSET_FOLDER))) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const nlohmann::json doc = nlohmann::json::parse(text.str());
        const engine::SynthBank bank = engine::Synth::ParseBank(text.str(), entry.path().filename().string());
        for (const auto& sound : doc.at("sounds")) {
            Described d;
            d.file = entry.path().filename().string();
            d.loop = sound.value("loop", false);
            if (sound.value("length", 0.0) > 0)
                d.seconds = sound.at("length").get<float>();
            else
                d.seconds = sound.at("bars").get<float>() * sound.value("beatsPerBar", 4.0f) * 60.0f /
                            sound.at("tempo").get<float>();
            d.sampleRate = bank.sampleRate;
            const std::string name = sound.at("name").get<std::string>();
            for (const engine::SynthSound& parsed : bank.sounds)
                if (parsed.name == name) d.sound = parsed;
            out[name] = d;
        }
    }
    return out;
}

}  // namespace audiotest
