#pragma once
// Containers: an interface object with a group alpha and the times, alphas and
// scales it shows and hides with. The three kinds differ only in where their
// parts come from.
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class RectTransform;
}

namespace HaldenTools::UI {

struct CustomContainerConfig {
    float AppearTime = 0.5f;
    float HideTime = 0.25f;
    float AlphaMax = 1.0f;
    float AlphaMin = 0.0f;
    float AppearDelay = 0;
    float HideDelay = 0;
    engine::Vec3 MinScale{0, 0, 0};
    engine::Vec3 MaxScale{1, 1, 1};
};

class ICustomContainer {
public:
    virtual ~ICustomContainer() = default;
    virtual CustomContainerConfig& Config() = 0;
    virtual engine::GameObject* Container() = 0;
    // The group alpha; a container object without one gets one.
    virtual engine::CanvasGroup* CanvasGroup() = 0;
};

// Object and config set by the scene; the group alpha and the layout rectangle
// are looked up on first use and kept.
class SerializableCustomContainer : public ICustomContainer {
public:
    engine::Handle<engine::GameObject> container;
    CustomContainerConfig config;

    CustomContainerConfig& Config() override { return config; }
    engine::GameObject* Container() override { return container.get(); }
    engine::CanvasGroup* CanvasGroup() override;
    engine::RectTransform* RectTransform();

private:
    engine::Handle<engine::CanvasGroup> _group;
    engine::Handle<engine::RectTransform> _rect;
};

// Object, config and group alpha all set by the scene.
class SerializableSafeCustomContainer : public ICustomContainer {
public:
    engine::Handle<engine::GameObject> container;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    CustomContainerConfig config;

    CustomContainerConfig& Config() override { return config; }
    engine::GameObject* Container() override { return container.get(); }
    engine::CanvasGroup* CanvasGroup() override;
};

// Made from an object at run time with the default config.
class CustomContainer : public ICustomContainer {
public:
    explicit CustomContainer(engine::GameObject* object);

    CustomContainerConfig& Config() override { return _config; }
    engine::GameObject* Container() override { return _container.get(); }
    engine::CanvasGroup* CanvasGroup() override;
    bool IsVisible();
    bool IsInvisible() { return !IsVisible(); }

private:
    engine::Handle<engine::GameObject> _container;
    engine::Handle<engine::CanvasGroup> _group;
    CustomContainerConfig _config;
};

}  // namespace HaldenTools::UI
