#include "app/tools/SolvePanel.h"

#include <iostream>

#include "app/tools/ToolBoard.h"
#include "board/RopeField.h"
#include "board/TemplateHolder.h"
#include "board/TraceSystem.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"

namespace app {

namespace {
enum ButtonIndex { LoadButton, UndoButton, RestartButton, SaveButton };
constexpr float RestartSeconds = 1.5f;
}  // namespace

void SolvePanel::Wire() {
    engine::Handle<SolvePanel> self = this;
    auto on = [this](int i, std::function<void()> action) {
        if (i < static_cast<int>(screen.buttons.size()) && screen.buttons[i]) screen.buttons[i]->AddListener(std::move(action));
    };
    on(LoadButton, [self] {
        if (self) self->Load();
    });
    on(UndoButton, [self] {
        if (self && self->trace) self->trace->DoBackStep(true);
    });
    on(RestartButton, [self] {
        if (self && self->trace) self->trace->RestartLevel(RestartSeconds);
    });
    on(SaveButton, [self] {
        if (self && self->saver) self->Report(self->saver->SaveMap());
    });
}

void SolvePanel::Start() {
    // Opened from the hand-drawing tool with a level in the fields: play it at once.
    if (screen.pack && screen.level && !screen.pack->text().empty() && !screen.level->text().empty()) Load();
}

void SolvePanel::Load() {
    if (!saver) return;
    _checkedAt = -1;
    Scripts::Generator::SaveReport report = saver->LoadLevel();
    _loaded = report.saved();
    // The field puts the camera where the game has it; the tool's cards want it a little higher.
    if (engine::Camera* cam = engine::Camera::main())
        cam->gameObject()->transform().SetPosition(RopeField::CameraPosition + Vec3{0, ToolCameraLift, 0});
    if (screen.message) {
        if (report.saved())
            screen.message->Clear();
        else
            screen.message->Show(report);
    }
}

void SolvePanel::Report(const Scripts::Generator::SaveReport& report) {
    if (screen.message) screen.message->Show(report);
    if (report.saved() && saver) RememberLevel(saver->configuration().pack, saver->configuration().level);
    std::cout << "quenby: " << report.message;
    if (!report.folder.empty()) std::cout << " (" << report.folder << ")";
    if (!report.play.empty()) std::cout << " " << report.play;
    std::cout << std::endl;
}

void SolvePanel::LateUpdate() {
    const std::size_t moves = field ? field->steps.size() : 0;
    if (_loaded && field && figure && field->PointContainer() && static_cast<int>(moves) != _checkedAt) {
        _checkedAt = static_cast<int>(moves);
        _figureDone = moves > 0 && field->IsSameFigure(figure->ropes);
    }
    auto set = [this](int i, bool on) {
        if (i < static_cast<int>(screen.buttons.size()) && screen.buttons[i]) screen.buttons[i]->interactable = on;
    };
    set(LoadButton, true);
    set(UndoButton, moves > 0);
    set(RestartButton, moves > 0 && trace && !trace->IsWorking());
    set(SaveButton, true);
    if (screen.hint)
        screen.hint->text = !_loaded    ? "Type the level, then Load its starting ropes"
                            : _figureDone ? "The figure is made: Save the moves"
                            : moves == 0  ? "Drag ropes onto pegs to make the figure"
                                          : "Go on, or Save when the figure is done";
}

}  // namespace app
