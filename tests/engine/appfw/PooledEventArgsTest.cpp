/*
 * Builds event records whose data sits in one fields struct, so that releasing a record to the
 * reference pool can put the whole struct back to its defaults. A small event type defined here
 * shows the cycle of create, release and reuse, and a framework event goes through the same
 * release. The tests go on reading a record after its release, which works because their own
 * shared pointer keeps it alive.
 */
#include "engine/appfw/PooledEventArgs.h"

#include "engine/appfw/PlaySoundEventArgs.h"
#include "engine/appfw/ReferencePool.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace {

using namespace engine::appfw;

struct NoteFields {
    // Defaults other than zero and empty let the tests tell a reset to the declared defaults from
    // plain zeroing.
    int Count = 3;
    std::string Text = "fresh";
    std::vector<int> Values;
    std::any UserData;
};

// The template takes the class itself, its fields struct and the event id, which comes back both
// as EventId and from Id().
class NoteEventArgs : public PooledEventArgs<NoteEventArgs, NoteFields, 9001> {
public:
    int Count() const { return m_Fields.Count; }
    const std::string& Text() const { return m_Fields.Text; }
    const std::vector<int>& Values() const { return m_Fields.Values; }
    const std::any& UserData() const { return m_Fields.UserData; }

    static std::shared_ptr<NoteEventArgs> Create(int count, std::string text, std::vector<int> values,
                                                 std::any userData) {
        // The braces fill NoteFields by position, so this order must follow the order in which the
        // struct declares its members.
        return Make({count, std::move(text), std::move(values), std::move(userData)});
    }
};

class PooledEventArgsTest : public ::testing::Test {
protected:
    engine::testing::World world;
};

TEST_F(PooledEventArgsTest, CreateFillsTheFieldsAndTheChannelIsTheTypes) {
    const auto e = NoteEventArgs::Create(7, "seven", {1, 2}, std::string("data"));

    EXPECT_EQ(e->Id(), 9001);
    EXPECT_EQ(NoteEventArgs::EventId, 9001);
    EXPECT_EQ(e->Count(), 7);
    EXPECT_EQ(e->Text(), "seven");
    EXPECT_EQ(e->Values(), (std::vector<int>{1, 2}));
    EXPECT_EQ(std::any_cast<std::string>(e->UserData()), "data");
}

TEST_F(PooledEventArgsTest, AReleasedRecordComesBackWithEveryFieldAtItsDefault) {
    auto first = NoteEventArgs::Create(7, "seven", {1, 2}, 5);
    NoteEventArgs* address = first.get();
    ReferencePool::Release(first);

    EXPECT_EQ(first->Count(), 3);
    EXPECT_EQ(first->Text(), "fresh");
    EXPECT_TRUE(first->Values().empty());
    EXPECT_FALSE(first->UserData().has_value());
    const auto again = NoteEventArgs::Create(8, "eight", {}, {});
    // The same address proves that the record was reused and not allocated anew.
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->Count(), 8);
}

TEST_F(PooledEventArgsTest, AFrameworkRecordIsClearedOnReleaseToo) {
    PlaySoundParams params;
    params.Loop = true;
    params.Priority = 4;
    auto e = PlaySoundFailureEventArgs::Create(12, "Tap", "Sound", params, PlaySoundErrorCode::LoadAssetFailure,
                                               "missing", 1);
    ReferencePool::Release(e);

    // The id belongs to the type and not to the fields, so it survives the clearing.
    EXPECT_EQ(e->Id(), PlaySoundFailureEventArgs::EventId);
    EXPECT_EQ(e->SerialId(), 0);
    EXPECT_TRUE(e->SoundAssetName().empty());
    EXPECT_TRUE(e->SoundGroupName().empty());
    EXPECT_FALSE(e->GetPlaySoundParams().Loop);
    EXPECT_EQ(e->GetPlaySoundParams().Priority, 0);
    EXPECT_EQ(e->ErrorCode(), PlaySoundErrorCode::Unknown);
    EXPECT_TRUE(e->ErrorMessage().empty());
    EXPECT_FALSE(e->UserData().has_value());
}

} // namespace
