#include "economy/CakeDot.h"

#include "economy/CakeCollection.h"
#include "engine/GameObject.h"

void CakeDot::Start() {
    if (!collection || _followed) return;
    collection->OnVariableChange.Connect(this, &CakeDot::Enable);
    _followed = collection;
}

void CakeDot::OnDestroy() {
    if (_followed) _followed->OnVariableChange.Disconnect(this, &CakeDot::Enable);
    _followed.reset();
}

void CakeDot::OnEnable() {
    _subscriptions.Listen<events::DissableAllDots>(this, &CakeDot::Disable);
    // The carousel may have moved while the window was closed.
    if (collection) Show(collection->CurrentIndex() == index);
}

void CakeDot::OnDisable() { _subscriptions.StopAll(); }

void CakeDot::Enable(int newIndex) {
    if (newIndex != index) return;
    events::Publish<events::DissableAllDots>();
    Show(true);
}

void CakeDot::Disable(const events::DissableAllDots&) { Show(false); }

void CakeDot::Show(bool lit) {
    if (enabled) enabled->SetActive(lit);
    if (disabled) disabled->SetActive(!lit);
}
