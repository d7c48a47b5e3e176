#include "app/tools/GeneratorPanel.h"

#include <iostream>

#include "board/RopeField.h"
#include "board/TraceSystem.h"
#include "engine/Graphic.h"
#include "engine/InputField.h"

namespace app {

namespace {
enum ButtonIndex { StartButton, UndoButton, ResetButton, SaveButton };
}

void GeneratorPanel::Wire() {
    auto bind = [this](int i, void (GeneratorPanel::*action)()) {
        if (i < static_cast<int>(screen.buttons.size()) && screen.buttons[i])
            screen.buttons[i]->AddListener([handle = engine::Handle<GeneratorPanel>(this), action] {
                if (handle) (handle.get()->*action)();
            });
    };
    bind(StartButton, &GeneratorPanel::OnStart);
    bind(UndoButton, &GeneratorPanel::OnUndo);
    bind(ResetButton, &GeneratorPanel::OnReset);
    bind(SaveButton, &GeneratorPanel::OnSave);
    engine::Handle<Scripts::Generator::GeneratorCore> c = core;
    // The level field's placeholder names the pack's own range.
    engine::Handle<engine::InputField> levelField = screen.level;
    auto range = [levelField](const std::string& pack) {
        if (engine::InputField* f = levelField.get(); f && f->placeholder)
            f->placeholder->text = "1-" + std::to_string(Scripts::Generator::Configuration::LevelsOf(pack));
    };
    if (screen.pack) {
        if (c) c->configuration.pack = screen.pack->text();
        range(screen.pack->text());
        screen.pack->onValueChanged.Connect(engine::Signal<const std::string&>::Handler::Owned(this, [c, range](const std::string& t) {
            if (c) c->configuration.pack = t;
            range(t);
        }));
    }
    if (screen.level) {
        if (c) c->configuration.level = screen.level->text();
        screen.level->onValueChanged.Connect(engine::Signal<const std::string&>::Handler::Owned(this, [c](const std::string& t) {
            if (c) c->configuration.level = t;
        }));
    }
}

void GeneratorPanel::OnStart() {
    if (!core) return;
    core->StartGame();
    if (screen.message) screen.message->Clear();
}

void GeneratorPanel::OnUndo() {
    if (!core) return;
    if (core->started())
        core->RemoveStep();
    else if (core->registrator)
        core->registrator->BackStep();
}

void GeneratorPanel::OnReset() {
    if (!core) return;
    core->Reset();
    if (screen.message) screen.message->Clear();
}

void GeneratorPanel::OnSave() {
    if (!core) return;
    Scripts::Generator::SaveReport report = core->Save();
    if (screen.message) screen.message->Show(report);
    // The card shortens the folder; the whole of it, to copy, goes to the terminal.
    std::cout << "quenby: " << report.message;
    if (!report.folder.empty()) std::cout << " (" << report.folder << ")";
    if (!report.play.empty()) std::cout << " " << report.play;
    std::cout << std::endl;
    if (report.saved()) RememberLevel(core->configuration.pack, core->configuration.level);
}

void GeneratorPanel::LateUpdate() {
    if (!core || !core->registrator) return;
    const auto& registrator = *core->registrator;
    const int laid = registrator.generatorMapData().defaultState.Count();
    const bool pending = !registrator.ropeContainer().start().IsEmpty();
    const bool started = core->started();
    const std::size_t moves = started && core->gamefield ? core->gamefield->steps.size() : 0;
    auto set = [this](int i, bool on) {
        if (i < static_cast<int>(screen.buttons.size()) && screen.buttons[i]) screen.buttons[i]->interactable = on;
    };
    set(StartButton, !started && laid > 0);
    set(UndoButton, started ? moves > 0 : laid > 0 || pending);
    set(ResetButton, started || laid > 0 || pending);
    set(SaveButton, true);  // a save that cannot be made says why
    // The next step stands out: Start while laying out, Save once there is a move.
    auto stress = [this](int i, bool on) {
        if (i < static_cast<int>(screen.looks.size()) && screen.looks[i]) screen.looks[i]->primary = on;
    };
    stress(StartButton, !started);
    stress(SaveButton, moves > 0);

    if (screen.hint) {
        if (started)
            screen.hint->text = moves == 0 ? "Drag ropes onto pegs to make the level's figure"
                                           : "Go on, or Save when the figure is done";
        else if (pending)
            screen.hint->text = "Now tap the peg where this rope ends";
        else if (laid > 0)
            screen.hint->text = "Lay another rope, or press Start to play";
        else
            screen.hint->text = "Tap two pegs to lay a starting rope";
    }
    if (startRing) {
        bool show = !started && pending;
        if (startRing->activeSelf() != show) startRing->SetActive(show);
        if (show) {
            Vec2 at = registrator.ropeContainer().start().value;
            startRing->transform().SetPosition({at.x, at.y, -0.05f});
        }
    }
}

}  // namespace app
