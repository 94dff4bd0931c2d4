#include "framework/Save/SaveRecord.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// A record the way a manager is one: a key, a nested SaveData and a step after loading that refuses a
// level below 1.
class LevelRecord : public Oxbrace::SaveRecord<LevelRecord> {
public:
    struct SaveData {
        int level = 1;
        std::string name = "Player";

        template <class V>
        void Fields(V& v) {
            v("level", level);
            v("name", name);
        }
    };

    static constexpr const char* SAVE_KEY = "LevelRecord";

    void LevelUp() {
        ++_saveData.level;
        MarkChanged();
    }

    int loads = 0;
    bool lastHadText = false;

protected:
    void OnSetData(bool hadText) override {
        if (_saveData.level < 1) throw std::runtime_error("level below 1");
        ++loads;
        lastHadText = hadText;
    }

private:
    friend class Oxbrace::SaveRecord<LevelRecord>;
    SaveData _saveData;
};

TEST(SaveRecordTest, WritesItsFieldsUnderItsKeyAndReadsThemBack) {
    LevelRecord record;
    EXPECT_EQ(record.SaveKey(), "LevelRecord");
    EXPECT_EQ(record.GetData(), R"({"level":1,"name":"Player"})");
    EXPECT_FALSE(record.DataChanged());
    record.LevelUp();
    EXPECT_TRUE(record.DataChanged());
    record.SetDataChanged(false);
    EXPECT_FALSE(record.DataChanged());

    record.SetData(R"({"level":7,"name":"Quill"})");
    EXPECT_EQ(record.GetSaveData().level, 7);
    EXPECT_EQ(record.GetData(), R"({"level":7,"name":"Quill"})");
    EXPECT_TRUE(record.lastHadText);
    // A missing field takes the record's default, never what the live record held.
    record.SetData(R"({"level":3})");
    EXPECT_EQ(record.GetData(), R"({"level":3,"name":"Player"})");
    record.SetData("");
    EXPECT_EQ(record.GetData(), R"({"level":1,"name":"Player"})");
    EXPECT_FALSE(record.lastHadText);
    EXPECT_EQ(record.loads, 3);
}

// A text the record refuses, whether it does not parse or the step after loading throws for it, leaves
// the record as it was, so that the save service can start it from its defaults.
TEST(SaveRecordTest, ARefusedTextLeavesTheRecordAsItWas) {
    for (const char* refused : {R"({"level":0,"name":"Bad"})", "not json"}) {
        LevelRecord record;
        record.SetData(R"({"level":4,"name":"Quill"})");
        EXPECT_THROW(record.SetData(refused), std::runtime_error) << refused;
        EXPECT_EQ(record.GetData(), R"({"level":4,"name":"Quill"})") << refused;
        EXPECT_EQ(record.loads, 1) << refused;
    }
}

}  // namespace
