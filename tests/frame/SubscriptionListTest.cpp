// A component's subscription list: what it started while enabled, and only that, stops when it is disabled.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Signal.h"
#include "frame/EventManager.h"
#include "frame/SubscriptionList.h"

using namespace engine;

namespace {
// Lives at namespace scope and so outlasts each test; SetUp clears it to keep one test's
// connections out of the next.
Signal<int> hook;

struct Hearer : Component {
    std::vector<std::string> heard;
    SubscriptionList subscriptions;
    void Ping(MessageParams&) { heard.push_back("Ping"); }
    void Pong(MessageParams&) { heard.push_back("Pong"); }
    void Hook(int v) { heard.push_back("hook " + std::to_string(v)); }
    // Bus listeners and a signal connection go through the same list, so one StopAll in OnDisable
    // undoes all three and a later enable starts from an empty list.
    void OnEnable() override {
        subscriptions.Listen("Ping", this, &Hearer::Ping);
        subscriptions.Listen("Pong", this, &Hearer::Pong);
        subscriptions.Connect(hook, this, &Hearer::Hook);
    }
    void OnDisable() override { subscriptions.StopAll(); }
};

struct Subscriptions : ::testing::Test {
    Engine engine;
    void SetUp() override {
        hook.Clear();
        GameObject::Create("bus")->AddComponent<EventManager>();
    }
    static void Raise() {
        EventManager::TriggerEvent("Ping");
        EventManager::TriggerEvent("Pong");
        hook(3);
    }
};
}  // namespace

TEST_F(Subscriptions, DisablingStopsEverythingAndEnablingAgainStartsEachOnce) {
    // Holds the same three registrations as the hearer under another owner. Its six entries are
    // three from each of the first two Raise calls, one of them made while the hearer was
    // disabled.
    auto* other = GameObject::Create("other")->AddComponent<Hearer>();
    auto* go = GameObject::Create("hearer");
    auto* h = go->AddComponent<Hearer>();
    Raise();
    EXPECT_EQ(h->heard, (std::vector<std::string>{"Ping", "Pong", "hook 3"}));

    h->heard.clear();
    go->SetActive(false);
    EXPECT_TRUE(h->subscriptions.Empty());
    Raise();
    EXPECT_TRUE(h->heard.empty());
    EXPECT_EQ(other->heard.size(), 6u);  // another owner's registrations stay

    go->SetActive(true);
    Raise();
    // Each entry appears once, where a registration left over from the first enable would have
    // doubled it.
    EXPECT_EQ(h->heard, (std::vector<std::string>{"Ping", "Pong", "hook 3"}));

    // A list that goes with its owner stops what it still holds.
    struct Plain {
        void Hook(int) {}
    } plain;
    {
        // The inner scope ends the list's life before plain's. The count of 3 is other, the hearer
        // and plain; when the list is destroyed, only plain's connection goes.
        SubscriptionList list;
        list.Connect(hook, &plain, &Plain::Hook);
        EXPECT_EQ(hook.Count(), 3u);
    }
    EXPECT_EQ(hook.Count(), 2u);
}
