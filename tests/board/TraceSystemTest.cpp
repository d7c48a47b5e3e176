// The undo history's ids: a step recorded without an operation id is
// numbered after the entries already there, so it never takes the id of an
// entry before it (an undo takes back every entry of one id). The step goes
// over the bus as an object only the board can read back.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/TraceStep.h"
#include "board/TraceSystem.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

using Strings = std::vector<std::string>;

TEST(TraceSystem, AStepWithoutAnIdIsNumberedByTheHistorysEntriesPlusOne) {
    struct Case {
        const char* what;
        Strings given;  // the ids the steps come with, in order ("" for none)
        Strings kept;
    } cases[] = {
        {"three without an id", {"", "", ""}, {"1", "2", "3"}},
        {"one after an entry numbered 1", {"1", ""}, {"1", "2"}},
        {"one after a placement's own id", {"", "638000000000000000", ""}, {"1", "638000000000000000", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Engine engine;
        auto* trace = engine::GameObject::Create("Trace")->AddComponent<TraceSystem>();
        const Rope parent({0, 0}, {2, 0});
        for (const std::string& id : c.given) trace->AddStep(TraceStep(parent, {Rope({0, 0}, {1, 1}), Rope({1, 1}, {2, 0})}, id));
        Strings kept;
        for (const TraceStep& s : trace->steps) kept.push_back(s.operationId);
        EXPECT_EQ(kept, c.kept);
        for (const std::string& id : kept) EXPECT_EQ(trace->FindStepsWithId(id).size(), 1u) << id << " belongs to one entry only";
    }
}

TEST(TraceSystem, TheStepOfAddStepIsReadBackOnlyAsATraceStep) {
    auto step = std::make_shared<TraceStep>(Rope({0, 0}, {2, 0}), std::vector<Rope>{Rope({0, 0}, {1, 1})}, "7");
    const MessageParams carried = events::AddStep{step}.Params();
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_EQ(events::AddStep::From(carried).step, step);
    EXPECT_THROW(events::AddStep::From({EventObject(std::make_shared<Rope>(Rope({0, 0}, {2, 0})))}), std::bad_variant_access);
    EXPECT_THROW(events::AddStep::From({std::string("7")}), std::bad_variant_access);
    EXPECT_THROW(events::AddStep::From({}), std::out_of_range);
}
