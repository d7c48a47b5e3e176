#pragma once
// The red marking of a rope half that may not be placed: a cross at its middle
// and a red material.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Render.h"

class RopeCross : public engine::Component {
public:
    class MaterialSwapper {
    public:
        engine::MaterialPtr redRopeMaterial;
        void MakeRed(engine::LineRenderer& line);
        void Restore(engine::LineRenderer& line);

    private:
        engine::MaterialPtr _oldMaterial;
        bool _hasOld = false;
    };

    engine::Prefab cross;
    MaterialSwapper materialSwapper;

    bool IsCrossed() const { return _isCrossed; }
    void MakeCrossed();
    void MakeFree();
    engine::GameObject* localCross() const { return _localCross.get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void FollowMiddle();
    bool _isCrossed = false;
    engine::Handle<engine::LineRenderer> _line;
    engine::Handle<engine::GameObject> _localCross;
};
