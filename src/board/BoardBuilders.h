#pragma once
// Builders of the board scene that the level tools' scenes share with it.
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/SpriteRenderer.h"

namespace app {

struct BoardArt;

// A sprite on the object, drawn at `order`, the object scaled by `scale`.
engine::SpriteRenderer* AddSprite(engine::GameObject* go, engine::SpritePtr sprite, int order, float scale = 1);
// A field rope: its line, skin, grab band, cross marker and grab handler.
void BuildRope(engine::GameObject& go);
// The skins and the older packs' level counts (the bus is the scene's own).
void BuildBoardServices();
// The main camera over the field and the background behind it.
void BuildCamera(const BoardArt& art);

}  // namespace app
