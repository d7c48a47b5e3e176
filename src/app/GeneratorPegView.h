#pragma once
// Shows a generator peg in use: a candy peg when a rope rests on it, or while
// laying out when a laid rope ends on it or a new rope starts from it.
#include "authoring/GeneratorPoint.h"
#include "authoring/Registrator.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"

namespace app {

class GeneratorPegView : public engine::Component {
public:
    engine::Handle<Scripts::Generator::GeneratorPoint> point;
    engine::Handle<Scripts::Generator::Registrator> registrator;
    engine::SpritePtr free;
    engine::SpritePtr used;

    bool InUse() const;

protected:
    void LateUpdate() override;
};

}  // namespace app
