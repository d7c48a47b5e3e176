#pragma once
// A blurred picture of the screen behind a window. Capture() takes what is
// drawn below the image (everything before it in drawing order, nothing of the
// subtree it leaves out), blurs it and shows it until Release(). Each point of
// the image shows the blurred screen at that point, so a full-screen image is
// the whole screen and a smaller one is a frosted pane over what lies behind it.
// Not captured, it draws nothing.
#include "engine/Graphic.h"
#include "engine/Object.h"

namespace engine {

class GameObject;

class BlurredImage : public Graphic {
public:
    // Cheap enough for a phone: the renderer draws the screen at captureScale of
    // its size, the picture is halved `halvings` times, then box-blurred.
    float captureScale = 0.5f;
    int halvings = 1;
    int blurRadius = 3;  // pixels of the halved picture
    int blurPasses = 3;  // three box blurs look like a Gaussian
    // The subtree left out of the picture, drawn from where it starts: the
    // window this image belongs to. The image's own object when unset.
    Handle<GameObject> leaveOut;

    void Capture();
    void Release();
    bool IsCaptured() const { return _picture != nullptr; }
    const TexturePtr& picture() const { return _picture; }

private:
    TexturePtr _picture;
};

}  // namespace engine
