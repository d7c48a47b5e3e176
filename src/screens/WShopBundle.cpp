/*
 * Opens the bundle window, then fills and shows a line for each amount above zero.
 */
#include "screens/WShopBundle.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "shared/Bundle.h"

namespace {
// At zero or below the line is hidden and its old text stays, since nobody sees it.
void ShowLine(const engine::Handle<engine::GameObject>& line, const engine::Handle<engine::Text>& amount, int value) {
    if (auto* go = line.get()) go->SetActive(value > 0);
    if (auto* text = amount.get(); text && value > 0) text->text = std::to_string(value);
}
}  // namespace

void WShopBundle::Open(const Bundle& bundle) {
    Window::Open();
    ShowLine(candiesLine, candiesAmount, bundle.candie);
    ShowLine(hintsLine, hintsAmount, bundle.hint);
}
