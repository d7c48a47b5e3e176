#include "economy/FurnacePanel.h"

#include <string>

#include "economy/Furnace.h"
#include "economy/FurnaceArt.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "platform/Palette.h"
#include "platform/PlayerPrefs.h"
#include "screens/UiBuild.h"
#include "screens/WindowArt.h"

namespace app {

namespace palette = platform::palette;

namespace {

using engine::Color;
using engine::GameObject;
using namespace ui;

GameObject* Screen(GameObject* card, const std::string& name, FurnaceArt::State state) {
    GameObject* screen = Node(card, name);
    Rt(screen)->Stretch();
    LazyPicture(Placed(screen, "Oven", {0, 0.5f}, {40, 0}, {300, 300}), [state] { return FurnaceArt::Get().Furnace(state); });
    return screen;
}

engine::Button* PanelButton(GameObject* screen, const std::string& name, const std::string& text) {
    GameObject* go = Placed(screen, name, {1, 0.5f}, {-48, -40}, {440, 140});
    Background(go, WindowArt::Get().primary, WindowArt::CardMargin);
    Picture(go, nullptr, false, Color::Clear())->raycastTarget = true;
    auto* button = go->AddComponent<engine::Button>();
    button->pressedScale = 0.95f;
    button->tintWhenNotInteractable = false;
    GameObject* label = Node(go, "Label");
    Rt(label)->Stretch(20, 8, 20, 0);
    Label(label, 50, true, Color::White())->text = text;
    return button;
}

void Caption(GameObject* screen, const std::string& text) {
    GameObject* go = Placed(screen, "Caption", {1, 0.5f}, {-48, 80}, {440, 100});
    auto* t = Label(go, 44, true, palette::Cocoa);
    t->wrap = true;
    t->text = text;
}

}  // namespace

Furnace* BuildFurnacePanel(GameObject* parent) {
    GameObject* card = Placed(parent, "OlderFurnace", {0.5f, 0}, {0, 80}, {960, 380});
    Background(card, WindowArt::Get().card, WindowArt::CardMargin);
    auto* furnace = card->AddComponent<Furnace>();

    GameObject* bake = Screen(card, "Bake", FurnaceArt::State::Idle);
    Caption(bake, "The older oven");
    engine::Button* bakeButton = PanelButton(bake, "Bake", "Bake: 5 minutes");
    GameObject* baking = Screen(card, "Baking", FurnaceArt::State::Baking);
    Caption(baking, "Baking");
    GameObject* left = Placed(baking, "TimeLeft", {1, 0.5f}, {-48, -40}, {440, 120});
    furnace->timeLeft = Label(left, 72, true, palette::Raspberry);
    GameObject* claim = Screen(card, "Claim", FurnaceArt::State::Done);
    Caption(claim, "Ready");
    engine::Button* claimButton = PanelButton(claim, "Claim", "Take the piece");
    baking->SetActive(false);
    claim->SetActive(false);

    furnace->screens = {bake, baking, claim};
    furnace->bakeBtn = bakeButton;
    engine::Handle<Furnace> self(furnace);
    bakeButton->AddListener([self] {
        if (!self || !self->bakeBtn) return;
        platform::PlayerPrefs::SetString(Furnace::LastBake, std::to_string(Furnace::NowTicks()));
        self->bakeBtn->interactable = false;
    });
    claimButton->AddListener([self] {
        if (self) self->ClaimCake();
    });
    return furnace;
}

}  // namespace app
