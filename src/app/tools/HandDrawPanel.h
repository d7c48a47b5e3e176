#pragma once
// The hand-drawing tool's controls: Back, Reset, Save the drawing as a
// level's figure, or as its start (then on to the solving scene).
#include "app/tools/ToolScreen.h"
#include "authoring/handGeneratorLogic.h"
#include "authoring/ropesSaver.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace app {

class HandDrawPanel : public engine::Component {
public:
    engine::Handle<handGeneratorLogic> drawing;
    engine::Handle<ropesSaver> saver;
    ToolScreen screen;  // buttons: Back, Reset, Figure, Start

    void Wire();

protected:
    void LateUpdate() override;

private:
    void Report(const Scripts::Generator::SaveReport& report);
};

}  // namespace app
