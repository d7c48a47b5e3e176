/*
 * Copies the screen's pixels, shrinks and blurs them on the CPU, and keeps the result as a texture
 * of its own until Release() or the next successful capture.
 */
#include "engine/BlurredImage.h"

#include "engine/GameObject.h"
#include "engine/ImageBlur.h"
#include "engine/ScreenCapture.h"

namespace engine {

void BlurredImage::Capture() {
    const GameObject* cut = leaveOut ? leaveOut.get() : gameObject();
    TexturePtr shot = ScreenCapture::Below(cut, captureScale);
    // A failed capture keeps the earlier picture.
    if (!shot) return;
    std::vector<std::uint8_t> px = shot->pixels();
    int w = shot->width(), h = shot->height();
    for (int i = 0; i < halvings; ++i) ImageBlur::Halve(px, w, h);
    ImageBlur::Box(px, w, h, blurRadius, blurPasses);
    _picture = Texture::Create(w, h, std::move(px), "blur:" + gameObject()->name());
}

void BlurredImage::Release() { _picture.reset(); }

}  // namespace engine
