#pragma once
// The cake collection's main button and captions. On an incomplete cake a
// press spends one cake piece on the next layer; without pieces it sends the
// player to the furnace (outside a level); on a complete cake it leads to the
// cake's bonus pack, asking first during a level. After the last cake is
// complete it offers the rate-us window.
//
// It sits on the window with the carousel. The window answers the requests:
//   needCakePieces            close this window, open the furnace (with blur)
//   openBonusPack(id)         close this window, open the pack selector on the pack
//   leaveLevelForBonusPack(id) the "modals_toMenu" dialog; yes: close this window,
//                             raise "ToMenuFromGame", open the pack selector on the
//                             pack; no: close this window
//   rateUsOffer               open the rate-us offer (with blur)
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Signal.h"

class Cake;
namespace engine {
class Button;
class GameObject;
class ScrollSnap;
}  // namespace engine

class CakeCollection : public engine::Component {
public:
    engine::Handle<engine::ScrollSnap> dss;  // the carousel
    engine::Handle<engine::GameObject> currentChild;
    engine::Handle<engine::GameObject> addTmp, gotoTmp;  // the button's two captions
    engine::Handle<engine::Button> openBtn;
    std::vector<engine::Handle<Cake>> cakes;
    engine::Handle<engine::GameObject> needButton;  // "no cake pieces left"
    engine::Handle<engine::GameObject> gameScreen;   // active while a level is played
    bool RateUsAfterLastCake = false;
    static constexpr int _lastCakeId = 7;
    static constexpr float RateUsDelay = 0.75f;

    engine::Signal<int> OnVariableChange;
    engine::Signal<> needCakePieces;
    engine::Signal<std::string> openBonusPack;
    engine::Signal<std::string> leaveLevelForBonusPack;
    engine::Signal<> rateUsOffer;

    int CurrentIndex() const { return currentIndex; }
    void SetCurrentIndex(int index);
    // The main button's handler.
    void OpenCakePart();
    void TmpControl();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Cake* CurrentCake();
    void Track();
    void IndexChanged(int) { TmpControl(); }
    bool IsCurrentComplete() const;
    int currentIndex = 0;
    engine::Handle<engine::Button> _clickButton;
};
