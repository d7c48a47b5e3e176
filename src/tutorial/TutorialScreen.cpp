#include "tutorial/TutorialScreen.h"

#include <memory>
#include <string>

#include "board/BoardArt.h"
#include "board/BoardBuilders.h"
#include "board/BottomBarGame.h"
#include "board/HintSystem.h"
#include "board/RopeField.h"
#include "board/UIGame.h"
#include "economy/CakeCollection.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "platform/Palette.h"
#include "screens/MenuArt.h"
#include "screens/TopBar.h"
#include "screens/UiBuild.h"
#include "screens/WindowArt.h"
#include "tutorial/FurnaceTutorial.h"
#include "tutorial/Step1.h"
#include "tutorial/Step2.h"
#include "tutorial/Step3.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/TutorialManager.h"

namespace app {

namespace palette = platform::palette;

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float HandSize = 150;

// A full-screen layer of its own at `order` in the tree of `parent`'s canvas.
GameObject* LayerOver(GameObject* parent, const std::string& name, int order) {
    GameObject* go = ui::Fill(parent, name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
    return go;
}

// The dim that takes every touch but what is lifted over it.
GameObject* Lock(GameObject* parent, const std::string& name, int order) {
    GameObject* go = LayerOver(parent, name, order);
    ui::TapPicture(go, WindowArt::Get().white, false, palette::Dim);
    go->SetActive(false);
    return go;
}

// The menu's hands point at a button's upper part, so the caption under it shows.
constexpr Vec2 CaptionClear{-8, 64};

// The pointing hand over the interface, its fingertip where it points.
TutorialHand* UiHand(GameObject* layer, const std::string& name) {
    GameObject* go = ui::Placed(layer, name, {0.5f, 0.5f}, {0, 0}, {HandSize, HandSize});
    const engine::SpritePtr& picture = BoardArt::Get().hintHand;
    ui::Rt(go)->pivot = picture->pivot;
    ui::Picture(go, picture);
    go->SetActive(false);
    return go->AddComponent<TutorialHand>();
}

// A lesson's words in a speech bubble `height` units high, `y` units above the
// bottom of the screen (below the top when negative), as wide as the margins
// let it be; its shadow lies outside. Two lines of the words fit with room
// around them before they shrink.
GameObject* Words(GameObject* layer, const std::string& name, const std::string& key, float y, float height = 150) {
    MenuArt& art = MenuArt::Get();
    const Vec2 anchor = y >= 0 ? Vec2{0.5f, 0} : Vec2{0.5f, 1};
    GameObject* bubble = ui::Placed(layer, name, anchor, {0, y}, {1080 - 2 * 48, height});
    ui::Background(bubble, art.Bubble(), MenuArt::BubbleMargin);
    GameObject* text = ui::Fill(bubble, "Text");
    ui::Rt(text)->Stretch(40, 14, 40, 14);
    engine::Text* label = ui::Label(text, 42, true, palette::Cocoa);
    label->wrap = true;
    label->bestFit = true;
    label->minSize = 32;
    ui::Localized(text, key);
    bubble->SetActive(false);
    return bubble;
}

template <typename T>
T* Find(GameObject* root) {
    return root ? root->GetComponentInChildren<T>(true) : nullptr;
}

GameObject* Child(GameObject* root, const std::string& path) {
    if (!root) return nullptr;
    engine::Transform* t = root->transform().Find(path);
    return t ? t->gameObject() : nullptr;
}

}  // namespace

GameObject* TutorialScreen::Build(const TutorialScreenParts& parts) {
    GameObject* holder = GameObject::Create("Tutorial");
    auto* manager = holder->AddComponent<TutorialManager>();
    manager->Game = engine::FindObjectOfType<UIGame>(true);

    // ---- the game screen: the first move and the hint
    GameObject* game = parts.gameRoot;
    auto* field = Find<RopeField>(game);
    auto* hints = Find<HintSystem>(game);
    auto* bar = Find<BottomBarGame>(game);
    GameObject* screen = Child(game, "Canvas");
    if (game && field && hints) {
        GameObject* lessons = GameObject::Create("Lessons", &game->transform());
        GameObject* handObject = GameObject::Create("MoveHand", &lessons->transform());
        AddSprite(handObject, BoardArt::Get().hintHand, 14);
        handObject->SetActive(false);
        auto* hand = handObject->AddComponent<TutorialHand>();
        hand->isGlobal = true;

        auto* step1 = lessons->AddComponent<Step1>();
        step1->_field = field;
        step1->_hintSystem = hints;
        step1->hand = hand;
        if (screen) step1->caption = Words(LayerOver(screen, "MoveWords", 40), "Words", "tutorial_move", 228, 116);
        manager->tutorialSteps.push_back({MapNumbers{"1", 0}, step1, false});

        if (screen && bar && hints->hintButton) {
            auto* step2 = lessons->AddComponent<Step2>();
            step2->hintSystem = hints;
            step2->display = bar;
            step2->hintButton = hints->hintButton->gameObject();
            step2->blockPanel = Lock(screen, "HintLock", Step2::RaisedOrder - 10);
            GameObject* over = LayerOver(screen, "HintLesson", Step2::RaisedOrder + 10);
            step2->hand = UiHand(over, "Hand");
            step2->caption = Words(over, "Words", "tutorial_hint", 228, 116);
            manager->tutorialSteps.push_back({MapNumbers{"1", 1}, step2, false});
        }
    }

    // ---- the menu: the cake collection and the furnace
    GameObject* menu = parts.menu;
    GameObject* cakes = Child(menu, "Cakes");
    GameObject* furnace = Child(menu, "BottomBar/Furnace");
    manager->menuShown = Child(menu, "BottomBar");
    GameObject* menuLock = menu ? Lock(menu, "LessonLock", Step3::LockOrder) : nullptr;
    GameObject* menuOver = menu ? LayerOver(menu, "Lesson", Step3::RaisedOrder + 10) : nullptr;

    if (menu && cakes && parts.cakeCollection) {
        auto* step3 = holder->AddComponent<Step3>();
        step3->CanbeRunedAnywhere = true;
        step3->topBarLock = menuLock;
        step3->cakesButton = cakes;
        step3->collection = parts.cakeCollection;
        step3->hand = UiHand(menuOver, "CakesHand");
        step3->hand->aimOffset = CaptionClear;
        step3->caption = Words(menuOver, "CakesWords", "tutorial_cakes", -560);
        GameObject* window = parts.cakeCollection->gameObject();
        step3->addPiece = Child(window, "Card/MainButton");
        step3->handAim = Child(window, "Card/MainButton/Add/Price/Piece");  // the piece it spends
        step3->rabbitShopLock = ui::Fill(window, "LessonLock");
        ui::TapPicture(step3->rabbitShopLock.get(), WindowArt::Get().white, false, engine::Color::Clear());
        step3->rabbitShopLock->SetActive(false);
        GameObject* inWindow = LayerOver(window, "Lesson", Step3::InWindowOrder + 10);
        step3->additionalHand = UiHand(inWindow, "Hand");
        step3->collectionCaption = Words(inWindow, "Words", "tutorial_cakeLayer", 150);
        manager->menuSteps.push_back({MapNumbers{}, step3, true});
    }

    if (menu && furnace) {
        auto* lesson = holder->AddComponent<FurnaceTutorial>();
        lesson->lockPanel = menuLock;
        lesson->furnaceBtn = furnace->GetComponent<engine::Button>();
        lesson->pivotForHand = furnace;
        lesson->hand = UiHand(menuOver, "FurnaceHand");
        lesson->hand->aimOffset = CaptionClear;
        lesson->caption = Words(menuOver, "FurnaceWords", "tutorial_furnace", 420);
        engine::Handle<TutorialManager> lessons(manager);
        lesson->otherLessonShown = [lessons] { return lessons && lessons->IsAnyLessonRunning(); };
        engine::Handle<FurnaceTutorial> oven(lesson);
        manager->otherLessonShown = [oven] { return oven && oven->isActive(); };
    }

    // The menu's top bar asks the manager whether a lesson keeps it shut.
    if (auto* top = Find<TopBar>(menu)) top->tutorialManager = manager;
    return holder;
}

}  // namespace app
