/*
 * Checks how AdSettings::Load layers the shipped defaults, the JSON file in the data folder and
 * the environment variables, and how rejected values are reported. Tests that call Load first make
 * a temporary data folder, while the bad-file cases pass their text straight to ReadJson. Each
 * problem comes back as one line of text, and the setting it concerns has to keep the value it had
 * before.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/AdSettings.h"
#include "tests/sdk/ads/AdFixture.h"

namespace {

using sdk::AdSettings;

// Sets an environment variable for the scope and puts the old value back.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : _name(name) {
        // The old value is copied into a string before setenv runs, because setenv may invalidate
        // the pointer that getenv returned.
        if (const char* old = std::getenv(name)) _old = old;
        ::setenv(name, value, 1);
    }
    ~EnvVar() {
        // An empty optional means the variable did not exist, which differs from existing with
        // empty text: the first is unset again, the second is set back to "".
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }
    // A copy would restore the variable a second time, at the end of its own scope.
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* _name;
    std::optional<std::string> _old;
};

bool AnyContains(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

TEST(AdSettings, TheShippedDefaultsAreWhatTheNetworkAccepts) {
    adtest::TempDataFolder data;
    std::vector<std::string> problems;
    AdSettings s = AdSettings::Load(&problems);
    // The message is built only when the check fails, so front() is not reached on an empty
    // vector.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_TRUE(AdSettings::IsValidSdkKey(s.sdkKey));
    for (const std::string* id :
         {&s.interstitialAdUnit, &s.bannerAdUnit, &s.rewardedAdUnit, &s.appOpenAdUnit})
        EXPECT_TRUE(AdSettings::IsValidAdUnitId(*id));
    EXPECT_EQ(s.fillRate, 1);
    EXPECT_EQ(s.displayFailureRate, 0);
}

TEST(AdSettings, TheDataFolderFileOverridesTheDefaultsAndTheEnvironmentOverridesBoth) {
    adtest::TempDataFolder data;
    // Loaded before the file is written and the variables are set, so it holds the values that
    // neither of them touches.
    const AdSettings shipped = AdSettings::Load();
    {
        std::ofstream out(data.path / AdSettings::FILE_NAME);
        // fillRate is set here and in the environment, so 0.25 has to lose to 0.75, while
        // loadDelaySeconds is set only here and has to come through as 3.
        out << R"({"adUnits": {"rewarded": "0123456789abcdef", "banner": ""},
                   "network": {"fillRate": 0.25, "loadDelaySeconds": 3, "viewer": "person"}})";
    }
    EnvVar fill("QUILLFEN_ADS_FILL_RATE", "0.75");
    EnvVar unit("QUILLFEN_ADS_APP_OPEN_UNIT", "fedcba9876543210");
    std::vector<std::string> problems;
    AdSettings s = AdSettings::Load(&problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(s.sdkKey, shipped.sdkKey);
    EXPECT_EQ(s.interstitialAdUnit, shipped.interstitialAdUnit);
    EXPECT_EQ(s.rewardedAdUnit, "0123456789abcdef");
    EXPECT_EQ(s.bannerAdUnit, "");  // turned off
    EXPECT_EQ(s.appOpenAdUnit, "fedcba9876543210");
    EXPECT_FLOAT_EQ(s.fillRate, 0.75f);
    EXPECT_FLOAT_EQ(s.loadDelaySeconds, 3);
    EXPECT_EQ(s.viewer, sdk::EAdViewer::Person);
}

struct BadFileCase {
    const char* text;
    const char* problem;  // a part of the one message expected
};

TEST(AdSettings, BadValuesInAFileAreNamedAndKeepTheValueBefore) {
    const BadFileCase cases[] = {
        {R"({"network": {"fillRate": 1.5}})",
         "f.json: network.fillRate must be a number from 0 to 1, not 1.5; keeping 1"},
        {R"({"network": {"loadDelaySeconds": "soon"}})",
         "network.loadDelaySeconds must be a number of seconds"},
        {R"({"network": {"viewer": "robot"}})", "network.viewer must be \"person\", \"auto\" or \"\""},
        {R"({"network": {"fillrate": 0.5}})", "network.fillrate is not a setting of the ad network"},
        {R"({"adUnits": {"rewarded": "ZZZZ-secret-ZZZZ"}})", "adUnits.rewarded is not an ad unit id"},
        {R"({"adUnits": {"video": "0123456789abcdef"}})", "adUnits.video is not an ad format"},
        {R"({"sdkKey": "short-secret"})", "sdkKey is not an SDK key"},
        {R"({"sdkKey": 12})", "sdkKey must be text, not an integer"},
        {R"({"network": [1]})", "network must be an object"},
        {R"({"network": {"fillRate": 0.5},)", "f.json: not valid JSON"},
        {R"([])", "f.json: expected an object"},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case starts from new settings, so a value wrongly accepted in one cannot hide in
        // the next.
        AdSettings s = adtest::TestSettings();
        const AdSettings before = s;
        std::vector<std::string> problems;
        AdSettings::ReadJson(c.text, "f.json", s, problems);
        // An assertion rather than an expectation, because the lines below index problems[0].
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        EXPECT_EQ(problems[0].find("secret"), std::string::npos) << problems[0];  // secrets are never quoted
        EXPECT_EQ(s.fillRate, before.fillRate);
        EXPECT_EQ(s.loadDelaySeconds, before.loadDelaySeconds);
        EXPECT_EQ(s.rewardedAdUnit, before.rewardedAdUnit);
        EXPECT_EQ(s.sdkKey, before.sdkKey);
        EXPECT_EQ(s.viewer, before.viewer);
    }
}

TEST(AdSettings, BadEnvironmentValuesAreNamedAndSecretsNeverQuoted) {
    adtest::TempDataFolder data;
    const AdSettings shipped = AdSettings::Load();
    EnvVar fill("QUILLFEN_ADS_FILL_RATE", "lots");
    EnvVar failures("QUILLFEN_ADS_DISPLAY_FAILURE_RATE", "2");
    EnvVar key("QUILLFEN_ADS_SDK_KEY", "my-secret-key");
    std::vector<std::string> problems;
    AdSettings s = AdSettings::Load(&problems);
    // One line for each of the three bad variables: reading goes on after the first bad one.
    EXPECT_EQ(problems.size(), 3u);
    EXPECT_TRUE(AnyContains(problems,
                            "QUILLFEN_ADS_FILL_RATE must be a number from 0 to 1, not \"lots\"; keeping 1"));
    EXPECT_TRUE(
        AnyContains(problems, "QUILLFEN_ADS_DISPLAY_FAILURE_RATE must be a number from 0 to 1, not \"2\""));
    EXPECT_TRUE(AnyContains(problems, "QUILLFEN_ADS_SDK_KEY is not an SDK key"));
    // Searches all the lines, so the key's text may not turn up in another variable's message
    // either.
    EXPECT_FALSE(AnyContains(problems, "my-secret-key"));
    EXPECT_EQ(s.sdkKey, shipped.sdkKey);
    EXPECT_EQ(s.fillRate, shipped.fillRate);
}

}  // namespace
