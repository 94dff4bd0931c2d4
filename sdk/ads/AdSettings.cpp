/*
 * Builds an AdSettings by letting three sources write into one object in turn: the shipped JSON,
 * the user's JSON and the environment. Two tables tie each JSON name and variable name to a member
 * pointer, so both kinds of source share the same fields and limits. A reader writes a field only
 * after its value has passed the check, which is how a bad value leaves the earlier one in place.
 * Problems are gathered as text and nothing here stops the load, so Load returns usable settings
 * even when every source fails.
 */
#include "sdk/ads/AdSettings.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/json/Json.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Device.h"

namespace sdk {

namespace {

using engine::json::Json;

// Upper limit for every duration, in files and in the environment alike.
constexpr float MAX_SECONDS = 600;

// A text setting that may not be quoted in messages. isKey picks the rule it is checked by and
// keeps the key out of the lookup inside "adUnits".
struct SecretField {
    const char* jsonName;  // inside "adUnits", or the top-level "sdkKey"
    const char* envName;
    std::string AdSettings::*field;
    bool isKey;
};

// The SDK key must stay first: ReadJson takes it as SECRET_FIELDS[0].
constexpr SecretField SECRET_FIELDS[] = {
    {"sdkKey", "QUILLFEN_ADS_SDK_KEY", &AdSettings::sdkKey, true},
    {"interstitial", "QUILLFEN_ADS_INTERSTITIAL_UNIT", &AdSettings::interstitialAdUnit, false},
    {"banner", "QUILLFEN_ADS_BANNER_UNIT", &AdSettings::bannerAdUnit, false},
    {"rewarded", "QUILLFEN_ADS_REWARDED_UNIT", &AdSettings::rewardedAdUnit, false},
    {"appOpen", "QUILLFEN_ADS_APP_OPEN_UNIT", &AdSettings::appOpenAdUnit, false},
};

// A numeric setting, accepted from 0 to max with both ends included.
struct NumberField {
    const char* jsonName;  // inside "network"
    const char* envName;
    float AdSettings::*field;
    float max;
};

// A new number needs only a row here to be read from both JSON and the environment. A max of
// exactly 1 also makes RangeText describe the field as a plain number instead of seconds.
constexpr NumberField NUMBER_FIELDS[] = {
    {"fillRate", "QUILLFEN_ADS_FILL_RATE", &AdSettings::fillRate, 1},
    {"loadDelaySeconds", "QUILLFEN_ADS_LOAD_DELAY", &AdSettings::loadDelaySeconds, MAX_SECONDS},
    {"displayFailureRate", "QUILLFEN_ADS_DISPLAY_FAILURE_RATE", &AdSettings::displayFailureRate, 1},
    {"interstitialSeconds", "QUILLFEN_ADS_INTERSTITIAL_SECONDS", &AdSettings::interstitialSeconds,
     MAX_SECONDS},
    {"rewardedSeconds", "QUILLFEN_ADS_REWARDED_SECONDS", &AdSettings::rewardedSeconds, MAX_SECONDS},
    {"appOpenSeconds", "QUILLFEN_ADS_APP_OPEN_SECONDS", &AdSettings::appOpenSeconds, MAX_SECONDS},
    {"autoWatchSeconds", "QUILLFEN_ADS_AUTO_WATCH_SECONDS", &AdSettings::autoWatchSeconds, MAX_SECONDS},
    {"bannerRefreshSeconds", "QUILLFEN_ADS_BANNER_REFRESH_SECONDS", &AdSettings::bannerRefreshSeconds,
     MAX_SECONDS},
};

constexpr const char* VIEWER_ENV = "QUILLFEN_ADS_VIEWER";

// Stream formatting drops trailing zeros, so 600 reads "600" and 0.1 reads "0.1", where
// std::to_string would give "600.000000".
std::string Describe(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string RangeText(const NumberField& f) {
    return f.max == 1 ? "a number from 0 to 1" : "a number of seconds from 0 to " + Describe(f.max);
}

const char* SecretWhat(const SecretField& f) {
    return f.isKey ? "an SDK key (86 letters, digits, '_' or '-')"
                   : "an ad unit id (16 lowercase hexadecimal digits, or empty to turn the format off)";
}

// Empty is a valid ad unit id, which lets a later layer turn off a format that an earlier one set.
// An empty SDK key is refused.
bool SecretAccepted(const SecretField& f, std::string_view value) {
    return f.isKey ? AdSettings::IsValidSdkKey(value) : value.empty() || AdSettings::IsValidAdUnitId(value);
}

void ReadSecret(const SecretField& f, const Json& value, const std::string& where, AdSettings& into,
                std::vector<std::string>& problems) {
    // The value is never quoted: it is the build's secret even when it is wrong.
    if (!value.is_string()) {
        // Names only the JSON type, for example a number, and not the content.
        problems.push_back(where + " must be text, not " + engine::json::DescribeType(value) +
                           "; keeping the value before");
        return;
    }
    const std::string& text = value.get_ref<const std::string&>();
    if (!SecretAccepted(f, text)) {
        problems.push_back(where + " is not " + SecretWhat(f) + "; keeping the value before");
        return;
    }
    into.*f.field = text;
}

// Returns false for an unknown word and leaves `out` as it was. Empty text is accepted and clears
// `out`, so a later layer can undo an earlier choice and return to the automatic one. The match is
// case-sensitive: "Auto" is refused.
bool ReadViewer(std::string_view text, std::optional<EAdViewer>& out) {
    if (text == "person")
        out = EAdViewer::Person;
    else if (text == "auto")
        out = EAdViewer::Auto;
    else if (text.empty())
        out.reset();
    else
        return false;
    return true;
}

// Handles each member by itself, so one bad entry does not keep the others from being applied.
void ReadNetwork(const Json& network, const std::string& source, AdSettings& into,
                 std::vector<std::string>& problems) {
    for (const auto& [name, value] : network.items()) {
        const std::string where = source + ": network." + name;
        if (name == "viewer") {
            // The type is tested first, because get_ref may only be asked for a string when the
            // value holds one.
            if (!value.is_string() || !ReadViewer(value.get_ref<const std::string&>(), into.viewer))
                problems.push_back(where + " must be \"person\", \"auto\" or \"\", not " + value.dump() +
                                   "; keeping the value before");
            continue;
        }
        const NumberField* field = nullptr;
        for (const NumberField& f : NUMBER_FIELDS)
            if (name == f.jsonName) field = &f;
        if (!field) {
            problems.push_back(where + " is not a setting of the ad network; ignored");
            continue;
        }
        // The range is checked on the double, before narrowing to float. A fillRate of 1.5 is over
        // its max of 1, so it is reported and the message ends with the value still in force.
        if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > field->max) {
            problems.push_back(where + " must be " + RangeText(*field) + ", not " + value.dump() +
                               "; keeping " + Describe(into.*field->field));
            continue;
        }
        into.*field->field = value.get<float>();
    }
}

// Gives nullopt when the file cannot be opened, which Load reports separately from bad content.
// Binary mode keeps the bytes as they are on disk.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

bool AdSettings::IsValidSdkKey(std::string_view key) {
    if (key.size() != 86) return false;
    // Explicit ASCII ranges keep the check independent of the locale.
    for (char c : key) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-';
        if (!ok) return false;
    }
    return true;
}

// Uppercase hexadecimal is refused, and so is an empty id; SecretAccepted lets the empty one
// through before asking here.
bool AdSettings::IsValidAdUnitId(std::string_view id) {
    if (id.size() != 16) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Worked out afresh at each call, so the answer follows the application's present state. With no
// application at all it is Auto, since nobody could press the close button.
EAdViewer AdSettings::ResolvedViewer() const {
    if (viewer) return *viewer;
    engine::Application* app = engine::Application::Current();
    return app && !app->IsHeadless() ? EAdViewer::Person : EAdViewer::Auto;
}

// Text that does not parse, or whose root is not an object, is dropped whole and `into` stays
// untouched. After that point a problem costs only the entry it concerns.
void AdSettings::ReadJson(std::string_view text, const std::string& source, AdSettings& into,
                          std::vector<std::string>& problems) {
    Json root;
    std::string error;
    if (!engine::json::ParseText(text, root, &error)) {
        problems.push_back(source + ": not valid JSON (" + error + "); the file is ignored");
        return;
    }
    if (!root.is_object()) {
        problems.push_back(source + ": expected an object, got " + engine::json::DescribeType(root) +
                           "; the file is ignored");
        return;
    }
    for (const auto& [name, value] : root.items()) {
        if (name == "sdkKey") {
            ReadSecret(SECRET_FIELDS[0], value, source + ": sdkKey", into, problems);
        } else if (name == "adUnits") {
            if (!value.is_object()) {
                problems.push_back(source + ": adUnits must be an object, not " +
                                   engine::json::DescribeType(value));
                continue;
            }
            for (const auto& [unit, id] : value.items()) {
                const SecretField* field = nullptr;
                // Skipping the key means a "sdkKey" placed inside "adUnits" is reported as an
                // unknown format instead of setting the key.
                for (const SecretField& f : SECRET_FIELDS)
                    if (!f.isKey && unit == f.jsonName) field = &f;
                if (!field)
                    problems.push_back(
                        source + ": adUnits." + unit +
                        " is not an ad format (interstitial, banner, rewarded, appOpen); ignored");
                else
                    ReadSecret(*field, id, source + ": adUnits." + unit, into, problems);
            }
        } else if (name == "network") {
            if (!value.is_object())
                problems.push_back(source + ": network must be an object, not " +
                                   engine::json::DescribeType(value));
            else
                ReadNetwork(value, source, into, problems);
        } else {
            problems.push_back(source + ": " + name + " is not an ad setting; ignored");
        }
    }
}

// An unset variable is skipped, but one set to empty text counts as a value: it turns an ad unit
// off and clears the viewer, while for the key or a number it is reported as wrong.
void AdSettings::ReadEnvironment(AdSettings& into, std::vector<std::string>& problems) {
    for (const SecretField& f : SECRET_FIELDS) {
        const char* value = std::getenv(f.envName);
        if (!value) continue;
        if (SecretAccepted(f, value))
            into.*f.field = value;
        else
            problems.push_back(std::string(f.envName) + " is not " + SecretWhat(f) +
                               "; keeping the value before");
    }
    for (const NumberField& f : NUMBER_FIELDS) {
        const char* value = std::getenv(f.envName);
        if (!value) continue;
        std::string_view text(value);
        float parsed = 0;
        // from_chars ignores the locale, so the decimal mark is a point everywhere. It stops at
        // the first character it can't use, hence the test on `end`: "2.5s" parses as 2.5 but is
        // refused for the trailing "s".
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (ec != std::errc() || end != text.data() + text.size() || parsed < 0 || parsed > f.max) {
            problems.push_back(std::string(f.envName) + " must be " + RangeText(f) + ", not \"" +
                               std::string(text) + "\"; keeping " + Describe(into.*f.field));
            continue;
        }
        into.*f.field = parsed;
    }
    if (const char* value = std::getenv(VIEWER_ENV); value && !ReadViewer(value, into.viewer))
        problems.push_back(std::string(VIEWER_ENV) + " must be \"person\", \"auto\" or empty, not \"" +
                           value + "\"; keeping the value before");
}

// The order of the three reads is the order of precedence, the last one winning.
AdSettings AdSettings::Load(std::vector<std::string>* problems) {
    std::vector<std::string> found;
    AdSettings settings;
    const std::string defaultsPath = engine::Assets::PathOf(DEFAULTS_ASSET);
    if (auto text = engine::Assets::ReadText(DEFAULTS_ASSET))
        ReadJson(*text, defaultsPath, settings, found);
    else
        found.push_back(defaultsPath +
                        ": the shipped ad settings are missing; ads stay off unless set elsewhere");

    const std::string userPath =
        (std::filesystem::path(engine::Device::PersistentDataPath()) / FILE_NAME).string();
    // With an error_code, exists does not throw; a path that cannot be examined counts as absent.
    // Having no user file is normal and is not reported.
    std::error_code ec;
    if (std::filesystem::exists(userPath, ec)) {
        if (auto text = ReadFile(userPath))
            ReadJson(*text, userPath, settings, found);
        else
            found.push_back(userPath + ": cannot be read; the file is ignored");
    }
    ReadEnvironment(settings, found);
    // Appends to the caller's list and keeps what it already holds; with no list the problems are
    // dropped.
    if (problems) problems->insert(problems->end(), found.begin(), found.end());
    return settings;
}

}  // namespace sdk
