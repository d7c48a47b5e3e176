#pragma once
// An advert's button while there is no network: it and what it offers are
// dimmed and take no press, and a line says why. They come back as they were
// when the network does (the look is rechecked every frame, which costs a
// flag read; the connectivity checks that change it bring frames of their own).
//
// It never touches the button's own `interactable`, which its screen keeps
// (the x5 is spent once its advert closed).
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class AdvertOffline : public engine::Component {
public:
    static constexpr float DimmedAlpha = 0.45f;
    // In the high-contrast look the dimmed words must still be read: less dimmed, the line says why.
    static constexpr float HighContrastDimmedAlpha = 0.75f;
    static constexpr const char* LineKey = "ads_offline";

    // The advert's button first, then what it offers; each gets a group it dims.
    std::vector<engine::Handle<engine::GameObject>> dimmed;
    // What would not be true offline (the x5's amount), hidden meanwhile.
    std::vector<engine::Handle<engine::GameObject>> hidden;
    // Says why, shown only while offline.
    engine::Handle<engine::GameObject> line;
    // Whether an advert can come now: by default the device's reachability flag.
    std::function<bool()> online;

    bool isOffline() const { return _offline; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Show(bool offline);
    bool Online() const;

    bool _offline = false;
};
