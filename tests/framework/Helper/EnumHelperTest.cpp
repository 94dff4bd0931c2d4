/*
 * Registers two small enums by specializing EnumMembers, then checks the lists and lookup tables
 * that EnumHelper builds from them. Each specialization has to come before the first use of
 * EnumHelper with its enum, since a template cannot be specialized once it has been instantiated
 * for that type.
 */
#include "framework/Helper/EnumHelper.h"

#include <gtest/gtest.h>

namespace {

enum class ETestState : int32_t { Idle = 0, Dead = -1, Attack = 2, Walk = 1 };
enum class EAliased : int32_t { First = 1, Same = 1 };

}  // namespace

// The members are not in value order, so the expected order has to come from sorting: read as
// unsigned 32-bit, -1 is 4294967295 and lands after 2.
template <>
struct Oxbrace::EnumMembers<ETestState> {
    static constexpr std::array<std::pair<ETestState, std::string_view>, 4> list{{
        {ETestState::Idle, "Idle"},
        {ETestState::Dead, "Dead"},
        {ETestState::Attack, "Attack"},
        {ETestState::Walk, "Walk"},
    }};
};

template <>
struct Oxbrace::EnumMembers<EAliased> {
    static constexpr std::array<std::pair<EAliased, std::string_view>, 2> list{{
        {EAliased::First, "First"},
        {EAliased::Same, "Same"},
    }};
};

namespace {

using Oxbrace::EnumHelper;

TEST(EnumHelper, ListsMembersByUnsignedValueSoNegativesComeLast) {
    EXPECT_EQ(EnumHelper<ETestState>::ConvertToListInt(), (std::vector<int>{0, 1, 2, -1}));
    const auto byInt = EnumHelper<ETestState>::ConvertToDictionaryKeyInt();
    EXPECT_EQ(byInt.at(-1), "Dead");
    EXPECT_EQ(byInt.at(2), "Attack");
    const auto byName = EnumHelper<ETestState>::ConvertToDictionaryKeyString();
    EXPECT_EQ(byName.at("Walk"), 1);
    EXPECT_EQ(byName.size(), 4u);
}

TEST(EnumHelper, MembersSharingAValueCannotFormTheTables) {
    EXPECT_THROW(EnumHelper<EAliased>::ConvertToDictionaryKeyInt(), std::invalid_argument);
    EXPECT_THROW(EnumHelper<EAliased>::ConvertToDictionaryKeyString(), std::invalid_argument);
    // The plain list has no keys to collide, so it keeps both members and gives the shared value
    // twice.
    EXPECT_EQ(EnumHelper<EAliased>::ConvertToListInt(), (std::vector<int>{1, 1}));
}

}  // namespace
