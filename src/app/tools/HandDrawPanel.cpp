#include "app/tools/HandDrawPanel.h"

#include <iostream>

namespace app {

namespace {
enum ButtonIndex { BackButton, ResetButton, FigureButton, StartButton };
}

void HandDrawPanel::Wire() {
    engine::Handle<HandDrawPanel> self = this;
    auto on = [this](int i, std::function<void()> action) {
        if (i < static_cast<int>(screen.buttons.size()) && screen.buttons[i]) screen.buttons[i]->AddListener(std::move(action));
    };
    on(BackButton, [self] {
        if (self && self->drawing) self->drawing->BackStep();
    });
    on(ResetButton, [self] {
        if (!self || !self->drawing) return;
        self->drawing->Reset();
        if (self->screen.message) self->screen.message->Clear();
    });
    on(FigureButton, [self] {
        if (self && self->saver) self->Report(self->saver->SaveMap());
    });
    on(StartButton, [self] {
        // Remembered first: the solving scene opens with this level.
        if (self && self->saver) {
            RememberLevel(self->saver->configuration.pack, self->saver->configuration.level);
            self->Report(self->saver->SaveDefMap());
        }
    });
    engine::Handle<ropesSaver> s = saver;
    if (screen.pack) {
        if (s) s->configuration.pack = screen.pack->text();
        screen.pack->onValueChanged.Connect(engine::Signal<const std::string&>::Handler::Owned(this, [s](const std::string& t) {
            if (s) s->configuration.pack = t;
        }));
    }
    if (screen.level) {
        if (s) s->configuration.level = screen.level->text();
        screen.level->onValueChanged.Connect(engine::Signal<const std::string&>::Handler::Owned(this, [s](const std::string& t) {
            if (s) s->configuration.level = t;
        }));
    }
}

void HandDrawPanel::Report(const Scripts::Generator::SaveReport& report) {
    if (screen.message) screen.message->Show(report);
    if (report.saved() && saver) RememberLevel(saver->configuration.pack, saver->configuration.level);
    std::cout << "quenby: " << report.message;
    if (!report.folder.empty()) std::cout << " (" << report.folder << ")";
    std::cout << std::endl;
}

void HandDrawPanel::LateUpdate() {
    if (!drawing) return;
    const bool drawingNow = drawing->IsDrawing();
    const bool any = !drawing->lines.empty();
    auto set = [this](int i, bool on) {
        if (i < static_cast<int>(screen.buttons.size()) && screen.buttons[i]) screen.buttons[i]->interactable = on;
    };
    set(BackButton, drawingNow || any);
    set(ResetButton, drawingNow || any);
    set(FigureButton, true);
    set(StartButton, true);
    if (screen.hint)
        screen.hint->text = drawingNow ? "Tap the peg where this rope ends"
                            : any      ? "Draw more, or save the ropes as the figure or the start"
                                       : "Tap a peg to start drawing a rope";
}

}  // namespace app
