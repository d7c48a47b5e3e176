#include "platform/ContrastLook.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "platform/ContrastSetting.h"
#include "platform/Palette.h"

namespace platform {

namespace {

struct Variant {
    std::function<engine::TexturePtr()> paint;
    engine::TexturePtr painted;
};
std::map<std::string, Variant>& Variants() {
    static std::map<std::string, Variant> variants;
    return variants;
}

double Luminance(engine::Color c) {
    auto linear = [](float v) {
        const double x = std::clamp(static_cast<double>(v), 0.0, 1.0);
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

}  // namespace

void ContrastLook::AddVariant(const std::string& name, std::function<engine::TexturePtr()> paint) {
    Variants()[name] = {std::move(paint), nullptr};
}

void ContrastLook::OnEnable() {
    _on = ContrastSetting::IsOn();
    ContrastSetting::changed.Connect(this, &ContrastLook::OnContrastChanged);
    engine::Engine::Current().SetUiLook(this);
}

void ContrastLook::OnDisable() {
    ContrastSetting::changed.Disconnect(this, &ContrastLook::OnContrastChanged);
    if (engine::Engine::Current().uiLook() == this) engine::Engine::Current().SetUiLook(nullptr);
}

void ContrastLook::OnContrastChanged(bool on) {
    _on = on;
    engine::Engine::Current().RequestFrame();
}

void ContrastLook::Adjust(const engine::Text& text, engine::DrawCommand& command, float pixelsPerUnit) {
    if (!_on) return;
    // The fades of the groups above it stay; a paler look of its own (a closed
    // level's number) does not: here every word is read.
    const float own = text.color.a * text.stateTint.a;
    const float fade = own > 0 ? std::min(1.0f, command.color.a / own) : command.color.a;
    if (Luminance(command.color) >= 0.5) {
        command.color.a = fade;
        command.outlinePixels = std::max(command.outlinePixels, OutlineUnits * pixelsPerUnit);
        command.outlineColor = palette::Ink.WithAlpha(fade);
    } else {
        command.color = palette::Ink.WithAlpha(fade);
    }
}

engine::TexturePtr ContrastLook::Picture(const engine::TexturePtr& texture) {
    if (!_on || !texture) return texture;
    auto found = Variants().find(texture->name());
    if (found == Variants().end()) return texture;
    Variant& variant = found->second;
    if (!variant.painted && variant.paint) variant.painted = variant.paint();
    return variant.painted ? variant.painted : texture;
}

}  // namespace platform
