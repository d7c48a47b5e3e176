#pragma once
// The loading animation of the start-up: Run() shows it. Nothing hides it
// again; it goes with its scene.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "frame/IPreloader.h"

namespace Scripts::Tools {

class PreloaderAnimation : public engine::Component, public IPreloader {
public:
    engine::Handle<engine::GameObject> preloader;

    void Run() override;
};

}  // namespace Scripts::Tools
