// The declared events on the real bus: the argument list each form puts on the
// bus, what a declared listener reads from every form a sender may use, and a
// list of the wrong shape refused just as a listener reading it by position is.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"

using namespace engine;

namespace {
// Hears both switches through their declarations, while enabled.
struct Hearer : Component {
    std::vector<events::StartGame> starts;
    std::vector<events::MenuUiSetActive> switches;
    SubscriptionList subscriptions;
    void OnStart(const events::StartGame& e) { starts.push_back(e); }
    void OnSwitch(const events::MenuUiSetActive& e) { switches.push_back(e); }
    void OnEnable() override {
        subscriptions.Listen<events::StartGame>(this, &Hearer::OnStart);
        subscriptions.Listen<events::MenuUiSetActive>(this, &Hearer::OnSwitch);
    }
    void OnDisable() override { subscriptions.StopAll(); }
};

struct DeclaredEvents : ::testing::Test {
    Engine engine;
    Hearer* hearer = nullptr;
    std::vector<MessageParams> carried;  // what went over the bus, as a raw listener hears it
    void SetUp() override {
        engine.scenes().RegisterScene("main", [](Scene&) { GameObject::Create("bus")->AddComponent<EventManager>(); });
        engine.scenes().LoadScene("main");
        hearer = GameObject::Create("hearer")->AddComponent<Hearer>();
    }
    void Carry(const char* name) {
        EventManager::StartListening(name, Listener::Owned(hearer, [this](MessageParams& a) { carried.push_back(a); }));
    }
};
}  // namespace

TEST_F(DeclaredEvents, StartGameInBothFormsIsReadAndCarriedAsItWasSent) {
    struct Case {
        const char* what;
        MessageParams sent;
        std::string pack;
        int level;
        std::optional<bool> chosen;
    } cases[] = {
        {"a chosen level", {std::string("1"), 0, true}, "1", 0, true},
        {"three items and false", {std::string("b1"), 5, false}, "b1", 5, false},
        {"two items: the one after", {std::string("b1"), 7}, "b1", 7, std::nullopt},
    };
    Carry(events::StartGame::name);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hearer->starts.clear();
        carried.clear();
        EventManager::TriggerEvent(events::StartGame::name, MessageParams(c.sent));
        ASSERT_EQ(hearer->starts.size(), 1u);
        const events::StartGame heard = hearer->starts[0];
        EXPECT_EQ(heard.pack, c.pack);
        EXPECT_EQ(heard.level, c.level);
        EXPECT_EQ(heard.chosen, c.chosen);
        // Published from what was read, the same list goes over the bus again.
        events::Publish(heard);
        ASSERT_EQ(carried.size(), 2u);
        EXPECT_EQ(carried[1], c.sent);
    }
}

TEST_F(DeclaredEvents, MenuUiSetActiveWithAndWithoutTheWindowIsReadAndCarriedAsItWasSent) {
    struct Case {
        const char* what;
        MessageParams sent;
        bool menu;
        std::optional<std::int32_t> window;
    } cases[] = {
        {"the game alone", {false}, false, std::nullopt},
        {"the menu alone", {true}, true, std::nullopt},
        {"the menu and the level selector", {true, 2}, true, events::MenuUiSetActive::LevelSelector},
        {"a window number the menu does not know", {true, 7}, true, 7},
    };
    Carry(events::MenuUiSetActive::name);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hearer->switches.clear();
        carried.clear();
        EventManager::TriggerEvent(events::MenuUiSetActive::name, MessageParams(c.sent));
        ASSERT_EQ(hearer->switches.size(), 1u);
        EXPECT_EQ(hearer->switches[0].menu, c.menu);
        EXPECT_EQ(hearer->switches[0].window, c.window);
        events::Publish(hearer->switches[0]);
        ASSERT_EQ(carried.size(), 2u);
        EXPECT_EQ(carried[1], c.sent);
    }
}

TEST_F(DeclaredEvents, AListOfTheWrongShapeIsRefusedAsReadingItByPositionRefusesIt) {
    enum class Refusal { Missing, OtherType };
    struct Case {
        const char* what;
        const char* name;
        MessageParams sent;
        Refusal refusal;
    } cases[] = {
        {"no items", events::StartGame::name, {}, Refusal::Missing},
        {"the pack alone", events::StartGame::name, {std::string("1")}, Refusal::Missing},
        {"the level as text", events::StartGame::name, {std::string("1"), std::string("0"), true}, Refusal::OtherType},
        {"the flag as a number", events::StartGame::name, {std::string("1"), 0, 1}, Refusal::OtherType},
        {"no items", events::MenuUiSetActive::name, {}, Refusal::Missing},
        {"the switch as a number", events::MenuUiSetActive::name, {1}, Refusal::OtherType},
        {"the window as a bool", events::MenuUiSetActive::name, {true, false}, Refusal::OtherType},
    };
    // A listener after the refusing one: the dispatch stops there, as it does for any listener that throws.
    int later = 0;
    for (const char* name : {events::StartGame::name, events::MenuUiSetActive::name})
        EventManager::StartListening(name, Listener::Owned(hearer, [&](MessageParams&) { ++later; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.what);
        MessageParams sent = c.sent;
        if (c.refusal == Refusal::Missing) EXPECT_THROW(EventManager::TriggerEvent(c.name, sent), std::out_of_range);
        else EXPECT_THROW(EventManager::TriggerEvent(c.name, sent), std::bad_variant_access);
        EXPECT_TRUE(hearer->starts.empty());
        EXPECT_TRUE(hearer->switches.empty());
        EXPECT_EQ(later, 0);
    }
}

TEST_F(DeclaredEvents, ADeclaredListenerIsTheSameListenerWhenMadeAgain) {
    // Registered twice with the same owner and handler: heard twice; one stop removes both.
    events::StartListening(hearer, &Hearer::OnStart);
    events::Publish(events::StartGame{"1", 0, true});
    EXPECT_EQ(hearer->starts.size(), 2u);
    events::StopListening(hearer, &Hearer::OnStart);
    events::Publish(events::StartGame{"1", 0, true});
    EXPECT_EQ(hearer->starts.size(), 2u);
    // The switch, started through the component's list, goes with its disabling.
    hearer->gameObject()->SetActive(false);
    events::Publish(events::MenuUiSetActive{true});
    EXPECT_TRUE(hearer->switches.empty());
}
