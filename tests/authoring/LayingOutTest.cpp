// Laying out the starting ropes by tapping pegs, and the rope container's rules.
#include <gtest/gtest.h>

#include <stdexcept>

#include "authoring/GeneratorHarness.h"
#include "authoring/RopeContainer.h"
#include "engine/Debug.h"

using Scripts::Generator::RopeContainer;
using testsupport::GeneratorHarness;

TEST(LayingOut, TapsOnTheSamePegTwiceAreRefusedOnceThenTheRopeIsLaid) {
    GeneratorHarness h;
    engine::LogCapture log;
    h.Tap({0, 0});
    h.Tap({0, 0});
    // The refused second tap must leave (0,0) as the waiting start, so that this third tap closes
    // the rope (0,0)-(2,3) rather than beginning a new one.
    h.Tap({2, 3});
    EXPECT_EQ(log.Count("Cant add same points as one rope"), 1);
    EXPECT_EQ(h.LaidRopes(), std::vector<Rope>{Rope({0, 0}, {2, 3})});
    // Drawn, and the container is empty again for the next rope.
    ASSERT_EQ(h.core->registrator->view->lines.size(), 1u);
    EXPECT_TRUE(h.core->registrator->ropeContainer().start().IsEmpty());
}

TEST(LayingOut, ContainerFaults) {
    engine::LogCapture log;
    RopeContainer c;
    c.Back();
    EXPECT_TRUE(log.Contains("Nothing to back"));
    // The inner catch checks the text and throws again, because EXPECT_THROW looks only at the
    // type and must still see the exception.
    EXPECT_THROW(
        {
            try {
                c.GetRope();
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Cant add empty rope");
                throw;
            }
        },
        std::logic_error);
    // Both ends are filled by hand, so Add finds no free place: it logs and leaves the two points
    // as they were.
    c.points[0].value = {1, 1};
    c.points[1].value = {2, 2};
    c.Add({3, 3});
    EXPECT_TRUE(log.Contains("why u r here"));
    EXPECT_EQ(c.points[1].value, Vec2(2, 2));
    // Back empties the second point first and keeps the start.
    c.Back();
    EXPECT_TRUE(c.points[1].IsEmpty());
    EXPECT_FALSE(c.points[0].IsEmpty());
}

TEST(LayingOut, UndoTakesBackTheHalfMadeRopeThenTheLastRope) {
    GeneratorHarness h;
    h.Lay({Rope({0, 0}, {2, 0}), Rope({4, 4}, {4, 1})});
    h.Tap({1, 3});
    // With (1,3) tapped but no second end, Undo clears just that tap and both ropes stay. The next
    // Undo takes the last rope together with its drawn line.
    h.Press("Undo");
    EXPECT_TRUE(h.core->registrator->ropeContainer().start().IsEmpty());
    EXPECT_EQ(h.LaidRopes().size(), 2u);
    h.Press("Undo");
    EXPECT_EQ(h.LaidRopes(), std::vector<Rope>{Rope({0, 0}, {2, 0})});
    EXPECT_EQ(h.core->registrator->view->lines.size(), 1u);
}

TEST(LayingOut, TapsWhilePlayingLayNothing) {
    GeneratorHarness h;
    h.Lay({Rope({0, 0}, {2, 0})});
    h.Press("Start");
    // These taps arrive after Start, so neither the laid ropes nor those on the field may grow.
    h.Lay({Rope({4, 4}, {4, 1})});
    EXPECT_EQ(h.LaidRopes().size(), 1u);
    EXPECT_EQ(h.FieldRopes(), std::vector<Rope>{Rope({0, 0}, {2, 0})});
}
