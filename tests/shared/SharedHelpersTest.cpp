// Service locator, singletons, the strictly increasing tick clock and late actions.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "shared/Extention.h"
#include "shared/HighResDateTime.h"
#include "shared/MonoSingleton.h"
#include "shared/ServiceLocator.h"

using namespace engine;
using Scripts::Tools::Services::ServiceLocator;

namespace {
struct SomeService : Component {};
// Never put into the locator. Its bare name is expected in the error text.
struct NeverRegistered {};
class Jukebox : public MonoSingleton<Jukebox> {};
}  // namespace

TEST(ServiceLocator, RegisterReplacesAndUnregisteredResolveFails) {
    Engine engine;
    // The locator is shared by the whole process, so it is emptied before and after to keep tests
    // apart.
    ServiceLocator::Clear();
    auto* a = GameObject::Create("a")->AddComponent<SomeService>();
    auto* b = GameObject::Create("b")->AddComponent<SomeService>();
    ServiceLocator::Register<SomeService>(a);
    ServiceLocator::Register<SomeService>(b);
    EXPECT_EQ(ServiceLocator::Resolve<SomeService>(), b);
    try {
        ServiceLocator::Resolve<NeverRegistered>();
        FAIL() << "resolved an unregistered type";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "The given key 'NeverRegistered' was not present in the dictionary.");
    }
    // The locator still has an entry for the type, but its object is gone, and Resolve must throw
    // instead of returning it. std::out_of_range derives from std::logic_error, so either would
    // pass.
    Destroy(b->gameObject());
    EXPECT_THROW(ServiceLocator::Resolve<SomeService>(), std::logic_error);
    ServiceLocator::Clear();
}

TEST(MonoSingleton, FindsOrCreatesAndStaysEmptyAfterDestruction) {
    Engine engine;
    Jukebox* made = Jukebox::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "Jukebox");
    EXPECT_EQ(Jukebox::Instance(), made);
    EXPECT_TRUE(Jukebox::IsLive());
    engine.scenes().RegisterScene("other", [](Scene&) {});
    engine.scenes().LoadScene("other");
    EXPECT_EQ(Jukebox::Instance(), made);  // it survives scene changes
    Destroy(made->gameObject());
    EXPECT_FALSE(Jukebox::IsLive());
    // Once destroyed, the singleton is not created again on request, so code running during
    // shutdown gets null and has to cope with it.
    EXPECT_EQ(Jukebox::Instance(), nullptr);
}

// Instance must adopt the placed component and not create a second one. The empty state left by
// the test above must not carry over into this engine.
TEST(MonoSingleton, UsesAnObjectAlreadyInTheScene) {
    Engine engine;
    auto* placed = GameObject::Create("placed")->AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), placed);
}

TEST(HighResDateTime, StrictlyIncreasingAcrossThreads) {
    std::vector<std::int64_t> all;
    std::mutex m;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            std::vector<std::int64_t> mine;
            for (int i = 0; i < 20000; ++i) mine.push_back(HighResDateTime::UtcNowTicks());
            // A failed assertion leaves only this lambda, so the other threads go on and the joins
            // below still happen.
            for (std::size_t i = 1; i < mine.size(); ++i) ASSERT_GT(mine[i], mine[i - 1]);
            // The lock covers only the merge. The clock itself is called without it, so the
            // threads really compete there.
            std::lock_guard lock(m);
            all.insert(all.end(), mine.begin(), mine.end());
        });
    for (auto& t : threads) t.join();
    // A set drops duplicates, so equal sizes mean that all 80000 values from the four threads
    // differ.
    std::set<std::int64_t> unique(all.begin(), all.end());
    EXPECT_EQ(unique.size(), all.size());
    // Ticks since 0001-01-01: 2020-01-01 is 637134336000000000.
    EXPECT_GT(all.front(), 637134336000000000LL);
}

TEST(Extention, DoLateActionSurvivesTheCallerBeingDisabled) {
    Engine engine;
    auto* caller = GameObject::Create("caller")->AddComponent<SomeService>();
    int ran = 0;
    Extention::DoLateAction(caller, [&] { ++ran; }, 0.5f);
    caller->gameObject()->SetActive(false);
    // The steps reach 0.4 and then 0.6 seconds, around the delay of 0.5. The action still runs
    // because it is carried by a separate helper object, not by the disabled caller.
    engine.RunSeconds(0.4f, 0.1f);
    EXPECT_EQ(ran, 0);
    engine.RunSeconds(0.2f, 0.1f);
    EXPECT_EQ(ran, 1);
    EXPECT_NE(FindObject("ExtensionMethodHelper"), nullptr);
}
