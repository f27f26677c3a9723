#include "save/korvo_binary_formatter.h"

#include <gtest/gtest.h>

#include "support/late_game_profile.h"

namespace kelto {
namespace {

std::span<const uint8_t> Bytes(const std::string& stream) {
    return {reinterpret_cast<const uint8_t*>(stream.data()), stream.size()};
}

TEST(KorvoBinaryFormatter, LateGameProfileSurvivesWriteAndRead) {
    PlayerDataObject profile = testing::LateGameProfile();
    std::string stream = KorvoBinaryFormatter::Serialize(profile);
    auto read = KorvoBinaryFormatter().Deserialize(Bytes(stream));
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_FALSE(read.collectionsCut);
    EXPECT_TRUE(*read.value == profile);
    EXPECT_EQ(KorvoBinaryFormatter::Serialize(*read.value), stream);
}

}  // namespace
}  // namespace kelto
