/*
 * Settles layout, builds a separate render frame that stops at the given element, and has the
 * renderer, or a shared NullRenderer when there is none, capture it.
 */
#include "engine/ScreenCapture.h"

#include "engine/Engine.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RenderBuilder.h"

namespace engine {

TexturePtr ScreenCapture::Below(const GameObject* element, float scale) {
    Engine& engine = Engine::Current();
    LayoutRebuilder::RebuildAll();
    RenderFrame frame;
    BuildRenderFrame(engine, frame, element);
    if (IRenderer* r = engine.renderer()) return r->Capture(frame, scale);
    static NullRenderer fallback;
    return fallback.Capture(frame, scale);
}

}  // namespace engine
