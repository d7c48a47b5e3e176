#pragma once
// The menu's shortcut to the bonus packs: it opens the bonus tab on the first
// closed bonus pack the player's cake pieces can buy (bouncing its panel), or
// on the first bonus pack when none is affordable, and shows its alert badge
// while one is.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "frame/EventManager.h"
#include "frame/Events.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
namespace Scripts::Database {
class LocalDatabase;
}

namespace Scripts::Windows {

struct DirectBonusPackButtonView {
    engine::Handle<engine::Button> button;
    engine::Handle<engine::GameObject> alert;
};

// Lives from the button's start until it is destroyed, listening all along.
class DirectBonusPackButtonPresenter {
public:
    DirectBonusPackButtonPresenter(DirectBonusPackButtonView view, Database::LocalDatabase* localDatabase);
    ~DirectBonusPackButtonPresenter();
    DirectBonusPackButtonPresenter(const DirectBonusPackButtonPresenter&) = delete;
    DirectBonusPackButtonPresenter& operator=(const DirectBonusPackButtonPresenter&) = delete;

    // The bonus packs of the price table, in its order, that have no progress record.
    std::vector<std::string> Candidates() const;
    // The first candidate the player can pay for; empty when none.
    std::string FirstAffordable() const;
    void UpdateAlertVisibility(const events::UpdateAmount& e);
    void UpdateAlertVisibility();
    void OnPress();
    void Dispose();

private:
    DirectBonusPackButtonView _view;
    engine::Handle<Database::LocalDatabase> _localDatabase;
    bool _disposed = false;
};

class DirectBonusPackButton : public engine::Component {
public:
    DirectBonusPackButtonView view;
    DirectBonusPackButtonPresenter* presenter() const { return _presenter.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<DirectBonusPackButtonPresenter> _presenter;
};

}  // namespace Scripts::Windows
