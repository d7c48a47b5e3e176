// A fixture cut short at any byte is rejected with an offset inside what is
// left, never read as a smaller graph.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "database/NrbfTestSupport.h"
#include "database/UserDataContainer.h"
#include "database/nrbf/RecordCodec.h"
#include "database/nrbf/Reader.h"

namespace Nrbf = Scripts::Database::Nrbf;

namespace {

TEST(NrbfTruncation, EveryCutOfEveryFixtureIsRejected) {
    for (const auto& entry : nrbftest::Manifest()) {
        const std::string file = entry.at("file");
        const auto bytes = nrbftest::LoadFixture(file);
        for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
            std::span<const std::uint8_t> prefix(bytes.data(), cut);
            auto graph = Nrbf::Reader::Read(prefix);
            ASSERT_FALSE(graph) << file << " cut at " << cut << " was read";
            EXPECT_LE(graph.Error().offset, cut) << file << " cut at " << cut << ": " << graph.Error().reason;
            EXPECT_FALSE(graph.Error().reason.empty()) << file << " cut at " << cut;
        }
    }
}

TEST(NrbfTruncation, TypedReadsReportTheCut) {
    const auto bytes = nrbftest::LoadFixture("midgame/_Scripts.Database.Containers.UserDataContainer.bytes");
    for (std::size_t cut : {std::size_t{0}, std::size_t{16}, std::size_t{600}, bytes.size() - 1}) {
        auto data = Nrbf::RecordCodec::Read<Scripts::Database::Containers::UserDataContainer>(std::span(bytes.data(), cut));
        ASSERT_FALSE(data) << "cut at " << cut;
        EXPECT_LE(data.Error().offset, cut);
    }
    // The message end is the last byte; without it the stream is incomplete.
    auto lastCut = Nrbf::Reader::Read(std::span(bytes.data(), bytes.size() - 1));
    ASSERT_FALSE(lastCut);
    EXPECT_EQ(lastCut.Error().offset, bytes.size() - 1);
    EXPECT_NE(lastCut.Error().reason.find("stream ends inside record kind"), std::string::npos) << lastCut.Error().reason;
}

}  // namespace
