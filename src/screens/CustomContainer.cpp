/*
 * Finds the group alpha and layout rectangle that containers work with, and keeps them in handles.
 */
#include "screens/CustomContainer.h"

#include "engine/RectTransform.h"
#include "screens/CustomContainerExtension.h"

namespace HaldenTools::UI {

namespace {
// May add a component to the object; the result is null only for a null object.
engine::CanvasGroup* GroupOf(engine::GameObject* object) {
    if (!object) return nullptr;
    if (auto* g = object->GetComponent<engine::CanvasGroup>()) return g;
    return object->AddComponent<engine::CanvasGroup>();
}
}  // namespace

engine::CanvasGroup* SerializableCustomContainer::CanvasGroup() {
    if (!_group) _group = GroupOf(container.get());
    return _group.get();
}

engine::RectTransform* SerializableCustomContainer::RectTransform() {
    // A missing rectangle is not added: the result is null and the next call looks again.
    if (!_rect && container) _rect = container->GetComponent<engine::RectTransform>();
    return _rect.get();
}

engine::CanvasGroup* SerializableSafeCustomContainer::CanvasGroup() {
    // A group set by the scene wins; the container is searched only without one.
    if (!canvasGroup) canvasGroup = GroupOf(container.get());
    return canvasGroup.get();
}

// The group is resolved here, so constructing this can already add one to the object.
CustomContainer::CustomContainer(engine::GameObject* object) : _container(object), _group(GroupOf(object)) {}

engine::CanvasGroup* CustomContainer::CanvasGroup() { return _group.get(); }

bool CustomContainer::IsVisible() { return CustomContainerExtension::IsVisible(*this); }

}  // namespace HaldenTools::UI
