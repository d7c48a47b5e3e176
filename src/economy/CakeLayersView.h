#pragma once
// A cake's stand and layers in the cake collection, made the first time the
// cake shows: as many layers as its record has (children "Layer1".."LayerN"
// of the cake's box, each the box's size with its picture in its place), and
// the animator that opens and shows them. It must come before the Cake on the
// same object, so the layers are there when the Cake sets the animator.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class GameObject;
class Image;
}  // namespace engine

namespace app {

class CakeLayersView : public engine::Component {
public:
    int cakeIndex = 0;
    engine::Handle<engine::GameObject> box;  // carries the animator; the stand is its first child
    engine::Handle<engine::Image> stand;
    engine::Handle<engine::Animator> animator;

    int builtLayers() const { return _built; }
    // The faint whole cake behind the open layers.
    static constexpr engine::Color GhostTint{1, 1, 1, 0.22f};

protected:
    void OnEnable() override;

private:
    int _built = 0;
};

}  // namespace app
