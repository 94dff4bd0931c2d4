/*
 * Runs AnalyticsManager against the analytics SDK's recording test mode and compares the recorded
 * calls, the caught error lines and the files in a temporary data folder with what each test
 * expects. The fixture begins the test mode and creates the client but leaves it unstarted, so a
 * test chooses when Start() brings it up and can act on it beforehand. Tests that need a failing
 * check or the events file derive a fixture that hands a different script to the base constructor.
 * Fetch results arrive through a callback, so those tests run ten frames before they read them.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "sdk/analytics/AnalyticsDriver.h"
#include "sdk/analytics/CrashReporter.h"
#include "sdk/analytics/RemoteConfig.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/EventATT.h"
#include "services/analytics/EventCheckPoint.h"
#include "services/analytics/EventEarnVirtualCurrency.h"
#include "services/analytics/EventLevelStart.h"
#include "services/analytics/EventTutorialBegin.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/sdk/ads/AdFixture.h"
#include "tests/services/analytics/AnalyticsKit.h"

namespace {

using Dastrel::Libs::AnalyticEventBase;
using Dastrel::Libs::AnalyticParams;
using Dastrel::Libs::AnalyticsManager;
using sdk::analytics::AnalyticsTestMode;
using sdk::analytics::EDependencyStatus;
using sdk::analytics::ERemoteConfigStep;
using sdk::analytics::Parameter;
using sdk::analytics::TestScript;

// A type ConvertParams has no conversion for; wrapped in std::any, it has to be dropped and not
// sent as a number.
enum class EColour { Red };

class AnalyticsManagerTest : public coretest::CoreFixture {
protected:
    // Begin() comes before the component is created, so the script is already in force for
    // whatever the client does from its first moment.
    explicit AnalyticsManagerTest(const TestScript& script = {}) {
        AnalyticsTestMode::Begin(script);
        client = &engine::GameObject::Create("Managers").AddComponent<AnalyticsManager>();
    }
    // Waits for the dependency check and then runs one frame, so a test that goes on from here
    // sees the outcome of the start, good or bad.
    void Start() {
        analyticstest::StartClient(*client);
        Frame();
    }
    // Shows a record's parameters as "name=value" texts without sending anything. The converted
    // list is wrapped in a RecordedCall with empty name and value because ParamTexts reads nothing
    // but its parameters. It needs no started client.
    static std::vector<std::string> Params(const AnalyticEventBase& record) {
        const std::vector<Parameter> converted = AnalyticsManager::ConvertParams(record.GetParams());
        return analyticstest::ParamTexts({sdk::analytics::RecordedCall::EKind::Event, "", "", converted});
    }

    // Members are built before the constructor body runs, so the folder and the error catcher are
    // in place when the client is created.
    adtest::TempDataFolder data;
    ErrorCatcher caught;
    // Not owned here: the component lives on its game object. A test that destroys that object
    // must point this at the new component before calling Start() again.
    AnalyticsManager* client = nullptr;
};

// A single character stays as it is ("A" gives "A"), while from two characters on the first is
// lowered and the rest is left alone, so "ABC" gives "aBC" and not "abc".
TEST(AnalyticEventBaseTest, ToCamelCaseLowersOnlyTheFirstOfTwoOrMoreCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"A", "A"},
        {"x", "x"},
        {"Ab", "ab"},
        {"LevelStart", "levelStart"},
        {"level", "level"},
        {"ABC", "aBC"},
        {"_Level", "_Level"},
        {"9Lives", "9Lives"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(AnalyticEventBase::ToCamelCase(in), out) << in;
}

// Integers arrive as int64_t, floating values as double, and bools as the texts "True" and
// "False". Unsupported types, empty values, empty texts and entries without a name vanish without
// disturbing the order of the others.
TEST(AnalyticsManagerConvertTest, EachKindOfValueArrivesAsTheServiceCarriesItAndTheRestIsDropped) {
    // 1 << 40 does not fit in 32 bits, so a narrowing conversion would show. The "literal" entry
    // holds a const char*, which std::any keeps apart from std::string, and is therefore dropped.
    const AnalyticParams params = {
        {"int", std::any(int32_t{-7})},
        {"long", std::any(int64_t{1} << 40)},
        {"float", std::any(0.5f)},
        {"double", std::any(2.25)},
        {"text", std::any(std::string("abc"))},
        {"yes", std::any(true)},
        {"no", std::any(false)},
        {"enum", std::any(EColour::Red)},
        {"short", std::any(short{3})},
        {"literal", std::any("not a std::string")},
        {"null", std::any()},
        {"emptyText", std::any(std::string())},
        {"", std::any(1)},
    };
    // 0.5 and 2.25 have exact binary forms, so the float widened to double can be compared for
    // plain equality.
    const std::vector<Parameter> expected = {
        {"int", int64_t{-7}},
        {"long", int64_t{1} << 40},
        {"float", 0.5},
        {"double", 2.25},
        {"text", std::string("abc")},
        {"yes", std::string("True")},
        {"no", std::string("False")},
    };
    EXPECT_EQ(AnalyticsManager::ConvertParams(params), expected);
}

// The order of the parameters comes from the record and not from the order of assignment: level is
// set first, yet current_gold is sent ahead of it.
TEST_F(AnalyticsManagerTest, RecordsSendTheirOwnFieldsFirstAndLeaveEmptyTextsOut) {
    Dastrel::Libs::EventLevelStart start;
    start.level = "4";
    start.current_gold = "120";
    EXPECT_EQ(start.EventName(), "level_start");
    EXPECT_EQ(Params(start), (std::vector<std::string>{"current_gold=120", "level=4"}));

    Dastrel::Libs::EventEarnVirtualCurrency earn;
    // Five billion is beyond the 32-bit range, so the value must stay 64 bits wide all the way to
    // the text.
    earn.value = int64_t{5'000'000'000};
    earn.virtual_currency_name = "coin";
    EXPECT_EQ(Params(earn), (std::vector<std::string>{"virtual_currency_name=coin", "value=5000000000"}));

    Dastrel::Libs::EventATT att;
    att.status = 3;
    EXPECT_EQ(Params(att), (std::vector<std::string>{"status=3"}));
    // An empty content leaves no parameter at all, not a "content=" with nothing behind it.
    EXPECT_EQ(Params(Dastrel::Libs::EventCheckPoint("tutorial_step", "")), std::vector<std::string>{});
    EXPECT_EQ(Params(Dastrel::Libs::EventTutorialBegin()), std::vector<std::string>{});

    Start();
    client->LogEventIgnoreAllNull(start);
    // The first argument becomes the event's name and the second is sent as the parameter
    // "content".
    client->LogEventIgnoreAllNull(Dastrel::Libs::EventCheckPoint("map_opened", "6"));
    ASSERT_EQ(analyticstest::EventNames(), (std::vector<std::string>{"level_start", "map_opened"}));
    EXPECT_EQ(analyticstest::CountEvents("map_opened", "content=6"), 1);
}

// Calls made too early are dropped, not queued: after the start the recorded events hold "later"
// alone, without "early" or the tutorial event.
TEST_F(AnalyticsManagerTest, NothingIsSentOrFetchedBeforeTheClientHasStarted) {
    int callbacks = 0;
    client->LogEventIgnoreAllNull(Dastrel::Libs::EventTutorialBegin());
    client->LogEvent("early", nullptr);
    client->SetAnalyticsUserProperties("level_reach", "2");
    client->SetAnalyticsUserID("player-1");
    client->FetchDataAsync(
        {{"UMP_enable", std::any(1)}}, [&](bool) { ++callbacks; }, 10000);
    // Ten frames would be enough for a started client to finish a fetch, so zero callbacks means
    // the request was dropped without even a false result.
    Frames(10);
    EXPECT_TRUE(AnalyticsTestMode::Calls().empty());
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(client->IsInitialized());

    Start();
    EXPECT_TRUE(client->IsInitialized());
    EXPECT_TRUE(sdk::analytics::CrashReporter::ReportUncaughtExceptionsAsFatal());
    client->LogEvent("later", nullptr);
    client->SetAnalyticsUserProperties("level_reach", "2");
    EXPECT_EQ(analyticstest::EventNames(), std::vector<std::string>{"later"});
    EXPECT_EQ(analyticstest::UserProperty("level_reach"), "2");
    // Dropping early calls is silent; none of them leaves an error line.
    EXPECT_TRUE(caught.errors.empty());
}

class AnalyticsManagerFailedStartTest : public AnalyticsManagerTest {
protected:
    // The failing status goes through the base constructor because it has to be scripted before
    // the client exists.
    AnalyticsManagerFailedStartTest()
        : AnalyticsManagerTest(TestScript{EDependencyStatus::UnavailableMissing, {}, false}) {}
};

TEST_F(AnalyticsManagerFailedStartTest, AFailedCheckIsReportedOnceWithItsStatusAndEverythingIsDropped) {
    Start();
    Frames(3);
    // A finished start is not the same as a successful one: after a failed check IsStartFinished()
    // is true while IsInitialized() stays false.
    EXPECT_TRUE(client->IsStartFinished());
    EXPECT_FALSE(client->IsInitialized());
    ASSERT_EQ(caught.errors.size(), 1u);
    EXPECT_NE(caught.errors[0].find("UnavailableMissing"), std::string::npos) << caught.errors[0];
    client->LogEvent("dropped", nullptr);
    EXPECT_TRUE(AnalyticsTestMode::Calls().empty());
}

// ---------------------------------------------------------------- remote configuration

TEST_F(AnalyticsManagerTest, AFaultingStepEndsTheChainWithOneFalseAndItsLine) {
    struct Case {
        // Without a value no step fails, which gives the one successful run of the table.
        std::optional<ERemoteConfigStep> fault;
        const char* line;  // the error line, "" when none
        bool result;
        uint64_t intervalAfter;  // what the settings hold afterwards
        int64_t valueAfter;
    };
    // The table shows the order of the chain: defaults, settings, fetch, activate. A fault in
    // SetDefaults leaves interval and value at 0; one in SetSettings finds the default 1 already
    // stored but the interval still 0; from Fetch on both are in place, so 10000 and 1 remain even
    // though the result is false.
    const Case cases[] = {
        {std::nullopt, "", true, 10000, 1},
        {ERemoteConfigStep::SetDefaults, "Error setting defaults: boom", false, 0, 0},
        {ERemoteConfigStep::SetSettings, "Error setting config settings: boom", false, 0, 1},
        {ERemoteConfigStep::Fetch, "Error fetching config values: boom", false, 10000, 1},
        {ERemoteConfigStep::Activate, "Error activating config values: boom", false, 10000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TestScript script;
        if (c.fault) script.faults[*c.fault] = "boom";
        // Each case needs a fresh script and a fresh client, so the old game object is destroyed
        // and the pointer replaced before Start().
        AnalyticsTestMode::Begin(script);
        engine::GameObject::Destroy(client->gameObject());
        client = &engine::GameObject::Create("Managers").AddComponent<AnalyticsManager>();
        Start();
        // Drops the lines of the previous case, so the comparison below sees those of this fetch
        // alone.
        caught.errors.clear();

        std::vector<bool> results;
        client->FetchDataAsync(
            {{"UMP_enable", std::any(1)}}, [&](bool ok) { results.push_back(ok); }, 10000);
        Frames(10);
        // Comparing the whole list also proves that the callback ran exactly once.
        EXPECT_EQ(results, std::vector<bool>{c.result});
        EXPECT_EQ(caught.errors, c.line[0] ? std::vector<std::string>{c.line} : std::vector<std::string>{});
        EXPECT_EQ(sdk::analytics::RemoteConfig::Settings().minimumFetchIntervalInMilliseconds,
                  c.intervalAfter);
        EXPECT_EQ(client->GetRemoteValue("UMP_enable").LongValue(), c.valueAfter);
    }
}

TEST_F(AnalyticsManagerTest, TheDataFoldersOverrideFileWinsOverTheDefaultsAndABadOneFaultsTheFetch) {
    Start();
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // fetch reads it.
    std::ofstream(data.path / sdk::analytics::AnalyticsDriver::REMOTE_CONFIG_FILE) << R"({"UMP_enable": 0})";
    std::vector<bool> results;
    auto fetch = [&] {
        // The default stays 1 in both fetches, so the 0 read afterwards can only come from the
        // file. The interval of 0 lets the second fetch follow at once.
        client->FetchDataAsync(
            {{"UMP_enable", std::any(1)}}, [&](bool ok) { results.push_back(ok); }, 0);
        Frames(10);
    };
    fetch();
    EXPECT_EQ(client->GetRemoteValue("UMP_enable").LongValue(), 0);

    // Opening the file again truncates it, so the array replaces the earlier content. An array is
    // no accepted value and fails the fetch step.
    std::ofstream(data.path / sdk::analytics::AnalyticsDriver::REMOTE_CONFIG_FILE)
        << R"({"UMP_enable": [1]})";
    fetch();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    ASSERT_EQ(caught.errors.size(), 1u);
    // rfind with position 0 tests for a prefix; the detail after it must name the offending key.
    EXPECT_EQ(caught.errors[0].rfind("Error fetching config values: ", 0), 0u) << caught.errors[0];
    EXPECT_NE(caught.errors[0].find("UMP_enable must be a text, a number or true/false"), std::string::npos);
}

// ---------------------------------------------------------------- the desktop file

class AnalyticsEventsFileTest : public AnalyticsManagerTest {
protected:
    AnalyticsEventsFileTest() : AnalyticsManagerTest(TestScript{EDependencyStatus::Available, {}, true}) {}
    // Reads the file afresh on each call. A missing file gives an empty list, and a last line
    // without a line break still counts as a line.
    std::vector<std::string> Lines() const {
        std::ifstream in(data.path / sdk::analytics::AnalyticsDriver::EVENTS_FILE);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(AnalyticsEventsFileTest, EachCallAppendsOneLineAndAnUnwritableFileIsReportedOnce) {
    Start();
    const AnalyticParams params = {{"level", std::any(std::string("3"))}, {"time", std::any(12.5)}};
    client->LogEvent("level_win", &params);
    client->SetAnalyticsUserProperties("total_earn", "40");
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // Texts are written in quotes and numbers bare, hence "3" but 12.5. The search is for a part
    // of the line because the record holds more than this.
    EXPECT_NE(lines[0].find(R"("event":"level_win","params":{"level":"3","time":12.5})"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find(R"("userProperty":"total_earn","value":"40")"), std::string::npos) << lines[1];

    // A data folder that cannot hold files: the game goes on, one line says so.
    AnalyticsTestMode::Begin(TestScript{EDependencyStatus::Available, {}, true});
    // /dev/null is not a directory, so nothing can be created beneath it and both writes fail. The
    // path is set back right after the two events.
    engine::Device::SetPersistentDataPath("/dev/null/quillfen");
    client->LogEvent("lost", nullptr);
    client->LogEvent("lost too", nullptr);
    engine::Device::SetPersistentDataPath(data.path.string());
    int reports = 0;
    // Adds 1 for each line that starts with the prefix. Two failed writes must give one report.
    for (const std::string& error : caught.errors) reports += error.rfind("Analytics: cannot write", 0) == 0;
    EXPECT_EQ(reports, 1);
    // The test mode still records both events, so a failed write does not stop the sending. The
    // earlier level_win is gone because Begin() started a new recording.
    EXPECT_EQ(analyticstest::EventNames(), (std::vector<std::string>{"lost", "lost too"}));
}

// A run stopped while writing (a full disk, a kill) leaves a record cut short at the end of the file.
TEST_F(AnalyticsEventsFileTest, ARecordCutShortByAnEarlierRunStaysOnALineOfItsOwn) {
    const std::string cut = R"({"at":"2024-01-02 03:04:05","event":"level_st)";
    // The cut record gets no line break after it. Binary mode keeps the one '\n' as a single byte
    // on every platform.
    std::ofstream(data.path / sdk::analytics::AnalyticsDriver::EVENTS_FILE, std::ios::binary)
        << R"({"event":"whole"})" << '\n'
        << cut;
    Start();
    client->LogEvent("next_run", nullptr);
    client->LogEvent("and_on", nullptr);
    const std::vector<std::string> lines = Lines();
    // Whole record, cut record and two new ones make four lines. Had the first new record been
    // appended directly to the cut one, there would be three and next_run would be unreadable.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], cut);
    for (size_t i : {size_t{2}, size_t{3}}) {
        engine::json::Json record;
        EXPECT_TRUE(engine::json::ParseText(lines[i], record, nullptr)) << lines[i];
    }
    EXPECT_NE(lines[2].find(R"("event":"next_run")"), std::string::npos) << lines[2];
}

}  // namespace
