#include "app/script/ScriptRunner.h"

#include <algorithm>

#include "app/script/AutoPlayer.h"
#include "app/script/PointerDriver.h"
#include "app/script/ShownPaths.h"
#include "app/script/WindowTypeNames.h"
#include "board/HintSystem.h"
#include "board/RopeField.h"
#include "board/TemplateView.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/InputEvent.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "screens/UIWindow.h"

namespace app {

namespace {
bool Interactable(const engine::Button& b) {
    if (!b.interactable) return false;
    for (const engine::Transform* t = &b.transform(); t; t = t->parent())
        if (auto* group = t->gameObject()->GetComponent<engine::CanvasGroup>(); group && !group->interactable) return false;
    return true;
}
}  // namespace

ScriptRunner::ScriptRunner(Script script, engine::Engine& engine, std::ostream& out)
    : _script(std::move(script)), _engine(engine), _out(out) {}

Status ScriptRunner::Fail(const ScriptStep& step, const std::string& why) const {
    return Error(std::to_string(step.line) + ": " + why);
}

// Through the pointer driver, so a traced run (--trace-pointer) shows the taps too.
void ScriptRunner::Push(int kind, engine::Vec2 screen) { PushPointerOnScreen(static_cast<engine::InputEvent::Kind>(kind), screen); }

Status ScriptRunner::BeforeFrame() {
    if (_pending) {
        switch (_kind) {
            case Pending::Release:
                Push(static_cast<int>(engine::InputEvent::Kind::PointerUp), _tapAt);
                _pending = false;
                return Ok{};
            case Pending::Frames:
                if (--_framesLeft > 0) return Ok{};
                _pending = false;
                break;
            case Pending::Until:
                if (_engine.time() < _until - 1e-9) return Ok{};
                _pending = false;
                break;
            case Pending::Solve: {
                AutoPlayer* solver = _solver.get();
                if (solver && _solveFailure->empty() && solver->completedLevels() == 0 && !solver->stoppedAtLimit()) {
                    if (_engine.time() < _until) return Ok{};
                    *_solveFailure = "the level was not solved in time";
                }
                if (solver) engine::Destroy(solver->gameObject());
                _pending = false;
                if (!_solveFailure->empty()) return Fail(*_solving, "solve: " + *_solveFailure);
                break;
            }
            case Pending::None: _pending = false; break;
        }
    }
    while (!_pending && _next < _script.steps.size()) {
        const ScriptStep& step = _script.steps[_next++];
        _out << step.line << ": " << step.source << std::endl;
        if (Status begun = Begin(step); !begun) return begun;
    }
    return Ok{};
}

Result<engine::Vec2> ScriptRunner::ButtonPoint(const ScriptStep& step) const {
    std::vector<engine::Button*> found;
    std::string names;
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>()) {
        if (!b->isActiveAndEnabled() || !EndsWithPath(PathOf(b->gameObject()), step.text)) continue;
        found.push_back(b);
        names += (names.empty() ? "" : ", ") + PathOf(b->gameObject());
    }
    if (found.empty()) return Error(std::to_string(step.line) + ": no button shown has a path ending in " + step.text);
    if (found.size() > 1)
        return Error(std::to_string(step.line) + ": " + std::to_string(found.size()) + " buttons have a path ending in " +
                     step.text + ": " + names);
    engine::Button* button = found.front();
    if (!Interactable(*button)) return Error(std::to_string(step.line) + ": " + names + " cannot be pressed now");
    auto* rt = button->gameObject()->GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas) return Error(std::to_string(step.line) + ": " + names + " is not on a canvas");
    engine::Rect r = rt->CanvasRect();
    engine::Vec2 lowerLeft = canvas->CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2});
    // What a finger there would touch: the button, or something over it.
    engine::GameObject* hit = _engine.pointer().UiTargetAt(lowerLeft);
    if (!hit || !hit->transform().IsChildOf(&button->transform()))
        return Error(std::to_string(step.line) + ": " + names + " is covered by " + (hit ? PathOf(hit) : std::string("nothing that takes a tap")));
    return engine::Vec2{lowerLeft.x, static_cast<float>(_engine.screenHeight()) - lowerLeft.y};
}

Status ScriptRunner::Begin(const ScriptStep& step) {
    using Kind = ScriptStep::Kind;
    switch (step.kind) {
        case Kind::Tap:
        case Kind::Press: {
            engine::Vec2 at;
            if (step.kind == Kind::Tap) {
                // Canvas units from the top-left corner, at the canvas's scale.
                float s = std::min(static_cast<float>(_engine.screenWidth()) / 1080.0f, static_cast<float>(_engine.screenHeight()) / 1920.0f);
                at = {step.x * s, step.y * s};
            } else {
                auto point = ButtonPoint(step);
                if (!point) return point.Error();
                at = *point;
            }
            Push(static_cast<int>(engine::InputEvent::Kind::PointerDown), at);
            _tapAt = at;
            _pending = true;
            _kind = Pending::Release;
            return Ok{};
        }
        case Kind::Back: {
            PushBackKey();
            _pending = true;
            _kind = Pending::Frames;
            _framesLeft = 1;
            return Ok{};
        }
        case Kind::Wait:
            _pending = true;
            _kind = Pending::Until;
            _until = _engine.time() + step.seconds;
            return Ok{};
        case Kind::Frames:
            _pending = true;
            _kind = Pending::Frames;
            _framesLeft = step.frames;
            return Ok{};
        case Kind::Shot: {
            engine::IRenderer* renderer = _engine.renderer();
            if (!renderer || !renderer->SaveScreenshot(step.text)) return Fail(step, "cannot write the picture to " + step.text);
            return Ok{};
        }
        case Kind::OpenWindow: {
            UIWindow* windows = UIWindow::Instance();
            const auto type = static_cast<UIWindow::WindowType>(step.windowType);
            bool registered = false;
            if (windows)
                for (const auto& w : windows->windows) registered = registered || (w.type == type && w.entity);
            if (!registered) return Fail(step, "the game has no " + WindowTypeName(step.windowType) + " window");
            windows->OpenWindow(type, true);
            _engine.RequestFrame();
            return Ok{};
        }
        case Kind::ExpectWindow:
        case Kind::ExpectNoWindow: {
            UIWindow* windows = UIWindow::Instance();
            std::vector<std::string> open;
            bool wanted = false;
            if (windows)
                for (const auto& w : windows->windows)
                    if (w.entity && w.entity->activeInHierarchy()) {
                        open.push_back(WindowTypeName(static_cast<int>(w.type)));
                        wanted = wanted || static_cast<int>(w.type) == step.windowType;
                    }
            std::string list;
            for (const auto& n : open) list += (list.empty() ? "" : ", ") + n;
            if (step.kind == Kind::ExpectNoWindow)
                return open.empty() ? Status(Ok{}) : Fail(step, "expected no window, but open: " + list);
            if (wanted) return Ok{};
            return Fail(step, "expected window " + WindowTypeName(step.windowType) + " open, but " +
                                  (open.empty() ? std::string("none is") : "open: " + list));
        }
        case Kind::ExpectText: {
            for (engine::Text* t : engine::FindObjectsOfType<engine::Text>())
                if (t->text == step.text && Visible(*t)) return Ok{};
            return Fail(step, "no text shown reads \"" + step.text + "\"");
        }
        case Kind::Type:
            PushText(step.text);
            _pending = true;
            _kind = Pending::Frames;
            _framesLeft = 1;
            return Ok{};
        case Kind::Quit: _engine.RequestQuit(); return Ok{};
        case Kind::Solve: {
            auto* field = engine::FindObjectOfType<RopeField>();
            auto* hints = engine::FindObjectOfType<HintSystem>();
            auto* view = engine::FindObjectOfType<TemplateView>();
            if (!field || !hints || !view || hints->data.MoveCount() == 0) return Fail(step, "no level is being played");
            auto* solver = engine::GameObject::Create("ScriptSolver")->AddComponent<AutoPlayer>();
            solver->field = field;
            solver->hints = hints;
            solver->templateView = view;
            solver->continueToNextLevel = false;
            solver->moveLimit = step.moves;
            auto failure = std::make_shared<std::string>();
            solver->onFailure = [failure](const std::string& why) {
                if (failure->empty()) *failure = why;
            };
            solver->SolveNow();
            _solver = solver;
            _solveFailure = failure;
            _solving = &step;
            _pending = true;
            _kind = Pending::Solve;
            _until = _engine.time() + 30;
            return Ok{};
        }
    }
    return Ok{};
}

}  // namespace app
