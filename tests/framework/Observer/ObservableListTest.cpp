/*
 * Checks what an observable list tells its listeners, and that the list itself agrees. A Recorder
 * subscribes to a list and stores each pair it is sent: the contents after the change, and the
 * items the change concerned. The tests follow one order: build the list, attach the Recorder,
 * mutate, then compare the log with the list. Attaching after construction keeps the starting
 * items out of the log. An empty log is the proof for reads, silent replacement, writes of an
 * equal value and refused indices.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Observer/ObservableList.h"

namespace {

using Oxbrace::ObservableList;
using Strings = std::vector<std::string>;

// Holds copies of both arguments, so later mutations of the list cannot alter an entry already
// recorded.
struct Change {
    Strings after;
    Strings changed;
};

// Every notification, in order.
struct Recorder {
    explicit Recorder(ObservableList<std::string>& list) {
        // The listener captures this and is not removed, so a Recorder must stay where it was
        // built, and the list must not raise again once it is gone.
        list.OnListChanged.Add([this](const Strings& after, const Strings& changed) {
            changes.push_back({after, changed});
        });
    }
    std::vector<Change> changes;
};

TEST(ObservableList, EachMutationReportsTheListAfterItAndTheItemsThatMoved) {
    struct Case {
        const char* name;
        std::function<void(ObservableList<std::string>&)> mutate;
        Strings after;
        // What counts as changed depends on the operation: the new items for an insertion, the
        // removed ones for a removal, the new value for Set. ForceSetList reports the old
        // contents, and a Remmove that finds nothing still reports the item it was asked for.
        Strings changed;
    };
    const std::vector<Case> cases = {
        {"Add", [](auto& l) { l.Add("e"); }, {"a", "b", "c", "d", "e"}, {"e"}},
        {"AddRange",
         [](auto& l) {
             l.AddRange(Strings{"e", "f"});
         },
         {"a", "b", "c", "d", "e", "f"},
         {"e", "f"}},
        {"Insert", [](auto& l) { l.Insert(1, "x"); }, {"a", "x", "b", "c", "d"}, {"x"}},
        {"Insert at the end", [](auto& l) { l.Insert(4, "x"); }, {"a", "b", "c", "d", "x"}, {"x"}},
        {"InsertRange",
         [](auto& l) {
             l.InsertRange(2, Strings{"x", "y"});
         },
         {"a", "b", "x", "y", "c", "d"},
         {"x", "y"}},
        {"Remmove", [](auto& l) { l.Remmove("c"); }, {"a", "b", "d"}, {"c"}},
        {"Remmove absent", [](auto& l) { l.Remmove("z"); }, {"a", "b", "c", "d"}, {"z"}},
        {"RemoveAt", [](auto& l) { l.RemoveAt(0); }, {"b", "c", "d"}, {"a"}},
        {"RemoveRange", [](auto& l) { l.RemoveRange(1, 2); }, {"a", "d"}, {"b", "c"}},
        {"RemoveAll",
         [](auto& l) { l.RemoveAll([](const std::string& s) { return s != "b"; }); },
         {"b"},
         {"a", "c", "d"}},
        {"Clear", [](auto& l) { l.Clear(); }, {}, {"a", "b", "c", "d"}},
        {"ForceSetList", [](auto& l) { l.ForceSetList({"q"}); }, {"q"}, {"a", "b", "c", "d"}},
        {"Set", [](auto& l) { l.Set(3, "D"); }, {"a", "b", "c", "D"}, {"D"}},
    };
    for (const Case& c : cases) {
        ObservableList<std::string> list(Strings{"a", "b", "c", "d"});
        Recorder recorder(list);
        c.mutate(list);
        // Stops the test before the first entry is read from an empty log. It also pins that a
        // batch raises once: AddRange with two items gives one notification, not two.
        ASSERT_EQ(recorder.changes.size(), 1u) << c.name;
        EXPECT_EQ(recorder.changes[0].after, c.after) << c.name;
        EXPECT_EQ(recorder.changes[0].changed, c.changed) << c.name;
        EXPECT_EQ(list.ReadOnlyList(), c.after) << c.name;
    }
}

// The item to remove may be the list's own element; the erase must not change what it names. Long texts
// live on the heap, so a read of an erased one is caught.
TEST(ObservableList, RemovingAnItemOfTheListItselfReportsThatItem) {
    const std::string first(40, 'a'), second(40, 'b'), last(40, 'c');
    // At index 0 the later elements move down over the slot being named; at index 2 the last slot
    // goes away and nothing replaces it.
    for (int index : {0, 2}) {
        SCOPED_TRACE(index);
        ObservableList<std::string> list(Strings{first, second, last});
        Recorder recorder(list);
        // Copied before the removal, because list[index] names another item, or none, afterwards.
        const std::string removed = list[index];
        list.Remmove(list[index]);
        ASSERT_EQ(recorder.changes.size(), 1u);
        EXPECT_EQ(recorder.changes[0].changed, Strings{removed});
        EXPECT_FALSE(list.Contains(removed));
        EXPECT_EQ(list.Count(), 2);
    }
}

TEST(ObservableList, QuietOperationsRaiseNothing) {
    ObservableList<std::string> list(Strings{"a", "b"});
    Recorder recorder(list);
    list.Set(0, "a");  // the value already held
    EXPECT_EQ(list[1], "b");
    EXPECT_TRUE(list.Contains("b"));
    EXPECT_EQ(list.IndexOf("z"), -1);
    // The contents are replaced even though no listener hears of it, so the log and the list are
    // checked separately.
    list.SetListWithoutNotify({"x"});
    EXPECT_TRUE(recorder.changes.empty());
    EXPECT_EQ(list.ReadOnlyList(), Strings{"x"});
}

TEST(ObservableList, ChangesArriveInTheOrderTheyHappened) {
    ObservableList<std::string> list;
    Recorder recorder(list);
    list.Add("a");
    list.Add("b");
    list.RemoveAt(0);
    ASSERT_EQ(recorder.changes.size(), 3u);
    EXPECT_EQ(recorder.changes[0].after, Strings{"a"});
    EXPECT_EQ(recorder.changes[1].after, (Strings{"a", "b"}));
    EXPECT_EQ(recorder.changes[2].after, Strings{"b"});
    // RemoveAt(0) on {"a", "b"} leaves {"b"} and reports "a".
    EXPECT_EQ(recorder.changes[2].changed, Strings{"a"});
}

TEST(ObservableList, AnAbsentItemNeverEqualsTheValueWritten) {
    ObservableList<std::shared_ptr<int>> list(std::vector<std::shared_ptr<int>>{nullptr});
    int raised = 0;
    list.OnListChanged.Add([&](const auto&, const auto&) { ++raised; });
    // Null written over null still raises, unlike the equal string in the quiet test.
    list.Set(0, nullptr);
    EXPECT_EQ(raised, 1);
}

TEST(ObservableList, BadIndicesFailWithoutTouchingTheList) {
    ObservableList<std::string> list(Strings{"a", "b"});
    Recorder recorder(list);
    EXPECT_THROW(list.Set(2, "x"), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);
    EXPECT_THROW(list.Insert(3, "x"), std::out_of_range);
    // The start is valid, but 1 + 2 = 3 runs past the count of 2. The range is refused whole, so
    // "b" stays.
    EXPECT_THROW(list.RemoveRange(1, 2), std::out_of_range);
    EXPECT_THROW((void)list[5], std::out_of_range);
    EXPECT_TRUE(recorder.changes.empty());
    EXPECT_EQ(list.ReadOnlyList(), (Strings{"a", "b"}));
}

}  // namespace
