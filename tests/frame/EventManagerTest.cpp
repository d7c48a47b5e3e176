// The bus: registration identity, snapshot dispatch, nesting, and a bus that went with its scene.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "frame/EventManager.h"

using namespace engine;

namespace {
// Registers itself under "Ping" whenever it is enabled and leaves when disabled, so its place in
// the call order follows activation. The log pointer must be set before a trigger reaches Heard,
// which writes through it unchecked.
struct Listener1 : Component {
    std::vector<std::string>* log = nullptr;
    std::string id;
    void Heard(MessageParams& args) {
        // Owner "a" hearing 7 logs "a:7"; an empty argument list logs "a:-".
        log->push_back(id + ":" + (args.empty() ? std::string("-") : std::to_string(Arg<int>(args, 0))));
    }
    void OnEnable() override { EventManager::StartListening("Ping", this, &Listener1::Heard); }
    void OnDisable() override { EventManager::StopListening("Ping", this, &Listener1::Heard); }
};

struct Bus : ::testing::Test {
    Engine engine;
    std::vector<std::string> log;
    void SetUp() override {
        // The bus is a component of an object in the scene, so it comes and goes with that scene.
        engine.scenes().RegisterScene("main", [](Scene&) { GameObject::Create("bus")->AddComponent<EventManager>(); });
        engine.scenes().LoadScene("main");
    }
    Listener1* Make(const std::string& id) {
        auto* go = GameObject::Create(id);
        // Adding the component to an inactive object holds back OnEnable, and with it the
        // registration, until log and id are filled in.
        go->SetActive(false);
        auto* l = go->AddComponent<Listener1>();
        l->log = &log;
        l->id = id;
        go->SetActive(true);
        return l;
    }
};
}  // namespace

TEST_F(Bus, UnknownNameDoesNothingAndCreatesNoEntry) {
    EventManager::TriggerEvent("Nobody");
    EventManager* bus = EventManager::instance();
    ASSERT_NE(bus, nullptr);
    // Looking the name up with count cannot insert it, so the check does not create the entry it
    // tests for.
    EXPECT_EQ(bus->eventDictionary.count("Nobody"), 0u);
}

TEST_F(Bus, SameOwnerAndHandlerTwiceCalledTwiceAndOneStopRemovesBoth) {
    // Make has already registered this owner and handler once through OnEnable.
    Listener1* a = Make("a");
    EventManager::StartListening("Ping", a, &Listener1::Heard);  // a freshly made listener of the same pair
    EventManager::TriggerEvent("Ping", MessageParams{7});
    EXPECT_EQ(log, (std::vector<std::string>{"a:7", "a:7"}));
    log.clear();
    // Matching is by owner and handler, so this one call drops both registrations even though they
    // were made separately.
    EventManager::StopListening("Ping", a, &Listener1::Heard);
    EventManager::TriggerEvent("Ping", MessageParams{1});
    EXPECT_TRUE(log.empty());
    // The entry stays, empty.
    EXPECT_EQ(EventManager::instance()->eventDictionary.count("Ping"), 1u);
}

TEST_F(Bus, ListenersRunInEnableOrderOnASnapshotAndNestedTriggersFinishFirst) {
    Make("a");
    struct Nester : Component {
        std::vector<std::string>* log = nullptr;
        Listener1* late = nullptr;
        int depth = 0;
        void Heard(MessageParams& args) {
            log->push_back("n:" + std::to_string(Arg<int>(args, 0)));
            // Only the first call nests. The inner trigger reaches this handler again with depth
            // at 1; without the guard it would trigger itself without end.
            if (depth++ == 0) {
                // A listener added now is heard from the next trigger on.
                EventManager::StartListening("Ping", late, &Listener1::Heard);
                EventManager::TriggerEvent("Ping", MessageParams{2});
            }
        }
    };
    auto* n = GameObject::Create("n")->AddComponent<Nester>();
    n->log = &log;
    auto* late = GameObject::Create("late")->AddComponent<Listener1>();
    // Enabling has just registered it, so it is taken off again in order to join in the middle of
    // the dispatch.
    EventManager::StopListening("Ping", late, &Listener1::Heard);
    late->log = &log;
    late->id = "late";
    n->late = late;
    // Registered by hand between a and b, since Nester has no OnEnable of its own.
    EventManager::StartListening("Ping", n, &Nester::Heard);
    Make("b");

    // The outer snapshot holds a, n and b. While n runs, the inner trigger takes a new one of a,
    // n, b and late and finishes it; the outer one then goes on to b, and late never hears 1.
    EventManager::TriggerEvent("Ping", MessageParams{1});
    // Inner dispatch (snapshot taken after `late` joined) runs to its end before `b` hears the outer one.
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "n:1", "a:2", "n:2", "b:2", "late:2", "b:1"}));
}

TEST_F(Bus, AllListenersShareOneArgumentListAndDestroyedOwnersAreSkipped) {
    struct Mutator : Component {
        void Heard(MessageParams& args) { args.push_back(std::string("seen")); }
    };
    auto* m = GameObject::Create("m")->AddComponent<Mutator>();
    // The mutator registers before the probe, so it has already added its entry when the probe
    // measures the list.
    EventManager::StartListening("Ping", m, &Mutator::Heard);
    std::size_t sizeSeen = 0;
    auto* probe = GameObject::Create("probe")->AddComponent<Listener1>();
    // The probe's log is never set, so its own Heard must be removed before a trigger can reach
    // it. The component then serves only as the owner of the lambda.
    EventManager::StopListening("Ping", probe, &Listener1::Heard);
    EventManager::StartListening("Ping", Listener::Owned(probe, [&](MessageParams& a) { sizeSeen = a.size(); }));
    MessageParams args{3};
    EventManager::TriggerEvent("Ping", args);
    EXPECT_EQ(sizeSeen, 2u);
    // The list is passed by reference, so the caller's own copy has grown from {3} to two entries.
    EXPECT_EQ(args.size(), 2u);

    Destroy(m->gameObject());
    // The step lets the destruction take effect. Mutator never calls StopListening, so it is the
    // missing owner that keeps its handler from running.
    engine.Step(1.0f / 60);
    MessageParams again{4};
    EventManager::TriggerEvent("Ping", again);
    EXPECT_EQ(again.size(), 1u);  // the mutator did not run
}

// An event without arguments passes one empty list to all its listeners; a
// listener that adds to it changes that dispatch only, never a later one.
TEST_F(Bus, TheEmptyArgumentListIsEmptyAtEveryTrigger) {
    std::vector<std::size_t> seen;
    struct Adder : Component {
        std::vector<std::size_t>* seen = nullptr;
        void Heard(MessageParams& args) {
            seen->push_back(args.size());
            args.push_back(std::string("added"));
        }
    };
    auto* adder = GameObject::Create("adder")->AddComponent<Adder>();
    adder->seen = &seen;
    EventManager::StartListening("Ping", adder, &Adder::Heard);
    auto* probe = GameObject::Create("probe")->AddComponent<Listener1>();
    EventManager::StopListening("Ping", probe, &Listener1::Heard);
    EventManager::StartListening("Ping", Listener::Owned(probe, [&](MessageParams& a) { seen.push_back(a.size()); }));
    // Each trigger starts with an empty list: the adder sees 0 and adds one entry, then the probe
    // sees 1. The second trigger repeats 0 and 1 instead of continuing with 1 and 2.
    EventManager::TriggerEvent("Ping");
    EventManager::TriggerEvent("Ping");
    EXPECT_EQ(seen, (std::vector<std::size_t>{0, 1, 0, 1}));
}

TEST_F(Bus, AfterItsSceneWentStopIsSilentAndTheNextSceneStartsEmpty) {
    Make("a");
    engine.scenes().RegisterScene("next", [](Scene&) { GameObject::Create("bus2")->AddComponent<EventManager>(); });
    LogCapture logs;
    // Tearing down the old scene runs OnDisable, whose StopListening call must not log anything,
    // even if the bus is already gone.
    engine.scenes().LoadScene("next");  // "a" is disabled while its scene is torn down
    EXPECT_TRUE(logs.Entries().empty());
    EventManager* bus = EventManager::instance();
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->gameObject()->name(), "bus2");
    EXPECT_TRUE(bus->eventDictionary.empty());

    engine.scenes().RegisterScene("empty", [](Scene&) {});
    engine.scenes().LoadScene("empty");
    // With no bus in the scene, a trigger logs a message instead of reaching any listener.
    EventManager::TriggerEvent("Ping");
    EXPECT_TRUE(logs.ContainsPart("one active EventManager"));
}
