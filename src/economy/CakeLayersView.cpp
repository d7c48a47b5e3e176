#include "economy/CakeLayersView.h"

#include <string>

#include "database/DatabaseBridge.h"
#include "database/LocalDatabase.h"
#include "economy/CakeArt.h"
#include "economy/EconomySceneSettings.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "screens/UiBuild.h"

namespace app {

void CakeLayersView::OnEnable() {
    Scripts::Database::DatabaseBridge database;
    auto* local = database.LocalDatabase();
    if (!local || !box) return;
    int layers = 0;
    for (const auto& record : local->CakesContainer().cakeRecords)
        if (record.id == std::to_string(cakeIndex)) {
            layers = record.totalLayers;
            break;
        }
    layers = std::clamp(layers, 0, CakeArt::MaxLayers);
    if (layers == _built) return;

    for (int k = 1; k <= _built; ++k)
        if (engine::Transform* old = box->transform().Find(EconomySceneSettings::LayerPath(k))) {
            old->gameObject()->SetName("Gone");
            engine::Destroy(old->gameObject());
        }
    if (engine::Transform* old = box->transform().Find("Ghost")) {
        old->gameObject()->SetName("Gone");
        engine::Destroy(old->gameObject());
    }
    const CakeArt::CakePicture& picture = CakeArt::Get().Cake(cakeIndex, std::max(layers, 1));
    if (stand) stand->sprite = picture.stand;
    // The whole cake, faint, shows what the layers will build.
    engine::GameObject* ghost = ui::Node(box.get(), "Ghost");
    ui::Rt(ghost)->Stretch();
    auto place = [](engine::GameObject* parent, const CakeArt::Layer& art, engine::Color color) {
        engine::GameObject* image = ui::Node(parent, "Picture");
        auto* rt = ui::Rt(image);
        rt->anchorMin = {art.at.x, 1 - art.at.y - art.at.height};
        rt->anchorMax = {art.at.x + art.at.width, 1 - art.at.y};
        rt->sizeDelta = {0, 0};
        rt->anchoredPosition = {0, 0};
        ui::Picture(image, art.sprite, false, color);
    };
    for (int k = 0; k < layers; ++k) place(ghost, picture.layers[static_cast<std::size_t>(k)], GhostTint);
    for (int k = 1; k <= layers; ++k) {
        // The layer moves as a whole box, so its drop lands it in its place.
        engine::GameObject* layer = ui::Node(box.get(), EconomySceneSettings::LayerPath(k));
        ui::Rt(layer)->Stretch();
        place(layer, picture.layers[static_cast<std::size_t>(k - 1)], engine::Color::White());
        layer->SetActive(false);
    }
    _built = layers;
    if (animator) {
        animator->SetController(EconomySceneSettings::CakeLayersController(layers));
        animator->keepAnimatorStateOnDisable = true;
    }
}

}  // namespace app
