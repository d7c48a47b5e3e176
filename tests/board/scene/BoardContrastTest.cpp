// The high-contrast look on the real board: switched while a level is played,
// stored, and kept by a scene built afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/BoardArt.h"
#include "board/TraceStep.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "platform/ContrastSetting.h"
#include "platform/PlayerPrefs.h"
#include "scenesupport/BoardHarness.h"

using testsupport::BoardHarness;
using testsupport::TestLevel;

namespace {

// What the last frame drew: the names of the textures each kind of object drew with.
struct Drawn {
    std::multiset<std::string> pegs, ropes, outlines, crosses;
};

Drawn LastFrame(const BoardHarness& h) {
    Drawn d;
    for (const auto& c : h.renderer.LastFrame().commands) {
        if (c.kind != engine::DrawCommand::Kind::Triangles) continue;
        const std::string& t = c.texture->name();
        if (c.source == "Point") d.pegs.insert(t);
        else if (c.source == "rope" || c.source == "parentLine") d.ropes.insert(t);
        else if (c.source == "Outline") d.outlines.insert(c.what + " " + t);
        else if (c.source == "cross") d.crosses.insert(t);
    }
    return d;
}

}  // namespace

TEST(BoardContrast, TheSwitchRepaintsTheBoardAtOnceIsStoredAndHoldsForTheNextScene) {
    BoardHarness h;
    // Held onto (1, 1), the half (0,0)-(1,1) would lie on the second rope: a red half.
    const TestLevel level{{Rope({0, 0}, {2, 0}), Rope({1, 1}, {0, 0})}, {Rope({4, 4}, {4, 3})}, {}};
    h.WriteLevel("t", 1, level);
    h.Start("t", 1);
    h.Hold(Rope({0, 0}, {2, 0}), {1, 1});
    h.Frame(2);

    const Drawn before = LastFrame(h);
    EXPECT_EQ(before.pegs.count("freePeg"), 22u);
    EXPECT_EQ(before.ropes.count("ropeRed"), 1u);
    EXPECT_EQ(before.crosses, std::multiset<std::string>{"cross"});
    EXPECT_TRUE(before.outlines.empty());

    platform::ContrastSetting::Set(true);
    h.Frame();
    const Drawn high = LastFrame(h);
    EXPECT_FLOAT_EQ(platform::PlayerPrefs::GetFloat("HighContrast"), 1.0f);
    EXPECT_EQ(app::BoardArt::CurrentLook(), app::BoardArt::Look::HighContrast);
    // The free pegs ringed, the refused half patterned, its cross bolder, every
    // rope on the field edged and every peg a rope rests on ringed in ink.
    EXPECT_EQ(high.pegs.count("freePeg-hc"), 22u);
    EXPECT_EQ(high.ropes.count("ropeRed-hc"), 1u);
    EXPECT_EQ(high.crosses, std::multiset<std::string>{"cross-hc"});
    EXPECT_EQ(high.outlines.count("line white"), 3u);  // the second rope and both halves
    EXPECT_EQ(high.outlines.count("sprite pegOutline"), 3u);
    EXPECT_EQ(high.ropes.count("rope0"), before.ropes.count("rope0"));  // the rope skin is the player's

    // The held rope goes on as before in the new look, and halves made now are edged too.
    h.Release({1, 1});
    h.Settle();
    EXPECT_EQ(h.spy->Count(events::AddStep::name), 0);
    h.Hold(Rope({0, 0}, {2, 0}), {1, 1});
    h.Frame(2);
    EXPECT_EQ(LastFrame(h).outlines.count("line white"), 3u);
    h.Release({1, 1});
    h.Settle();

    // A scene built now comes up in the stored look, whichever look the
    // pictures were shown in last (as at the next start).
    app::BoardArt::ShowLook(app::BoardArt::Look::Standard);
    h.engine.scenes().LoadScene("index");
    h.field = engine::FindObjectOfType<RopeField>();
    h.spy = engine::GameObject::Create("spy")->AddComponent<testsupport::EventSpy>();
    h.Start("t", 1);
    const Drawn next = LastFrame(h);
    EXPECT_GT(next.pegs.count("freePeg-hc"), 0u);
    EXPECT_EQ(next.pegs.count("freePeg"), 0u);
    EXPECT_EQ(next.outlines.count("line white"), 2u);

    platform::ContrastSetting::Set(false);
    h.Frame();
    const Drawn plain = LastFrame(h);
    EXPECT_FLOAT_EQ(platform::PlayerPrefs::GetFloat("HighContrast"), 0.0f);
    EXPECT_GT(plain.pegs.count("freePeg"), 0u);
    EXPECT_EQ(plain.pegs.count("freePeg-hc"), 0u);
    EXPECT_TRUE(plain.outlines.empty());
}
