#pragma once
// Tweens of transforms, layout rectangles and pictures.
#include "engine/Tween.h"

namespace engine {

class Transform;
class RectTransform;
class SpriteRenderer;
class LineRenderer;
class Graphic;
class CanvasGroup;

namespace Tweens {
TweenRef Move(Transform& t, Vec3 to, float duration);
TweenRef LocalMove(Transform& t, Vec3 to, float duration);
TweenRef AnchorMove(RectTransform& r, Vec2 to, float duration);
TweenRef Scale(Transform& t, Vec3 to, float duration);
TweenRef Scale(Transform& t, float to, float duration);
TweenRef Fade(SpriteRenderer& s, float alpha, float duration);
TweenRef Fade(LineRenderer& l, float alpha, float duration);
TweenRef Fade(Graphic& g, float alpha, float duration);
TweenRef Fade(CanvasGroup& g, float alpha, float duration);
TweenRef ColorTo(SpriteRenderer& s, Color to, float duration);
TweenRef ColorTo(Graphic& g, Color to, float duration);
TweenRef ColorTo(LineRenderer& l, Color to, float duration);
// Moves along an arc `height` above the straight path.
TweenRef Jump(Transform& t, Vec3 to, float height, float duration);
// Kills the tweens made for this object (its transform, picture or group).
int Kill(const void* target, bool complete = false);
}  // namespace Tweens

}  // namespace engine
