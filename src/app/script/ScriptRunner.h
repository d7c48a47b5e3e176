#pragma once
// Plays a Script against the running game, between its frames: the loop calls
// BeforeFrame before every frame. Steps that take no time (expectations,
// shots, quit) run one after another at once; taps take two frames (down,
// then up), waits and frames as long as they say. Each step is printed as it
// begins ("3: press Menu/Play").
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/script/Script.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "base/Result.h"

namespace engine {
class Engine;
}

namespace app {

class AutoPlayer;

class ScriptRunner {
public:
    ScriptRunner(Script script, engine::Engine& engine, std::ostream& out);

    // Runs what is due before the next frame. Fails with "LINE: why" when a
    // step cannot be done or an expectation does not hold.
    Status BeforeFrame();
    // Every step has run (the last frames it asked for too).
    bool finished() const { return _next >= _script.steps.size() && !_pending; }

private:
    enum class Pending { None, Release, Frames, Until, Solve };
    Status Begin(const ScriptStep& step);
    Status Fail(const ScriptStep& step, const std::string& why) const;
    Result<engine::Vec2> ButtonPoint(const ScriptStep& step) const;
    void Push(int kind, engine::Vec2 screen);

    Script _script;
    engine::Engine& _engine;
    std::ostream& _out;
    std::size_t _next = 0;
    bool _pending = false;
    Pending _kind = Pending::None;
    int _framesLeft = 0;
    double _until = 0;
    engine::Vec2 _tapAt;
    // The player of a "solve" step, and what went wrong with it.
    engine::Handle<AutoPlayer> _solver;
    std::shared_ptr<std::string> _solveFailure;
    const ScriptStep* _solving = nullptr;
};

}  // namespace app
