#include "engine/Engine.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/Animator.h"
#include "engine/ClipPlayer.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LayoutRebuilder.h"
#include "engine/Render.h"
#include "engine/RenderBuilder.h"
#include "engine/Scheduler.h"
#include "engine/Tween.h"

namespace engine {

Engine* Engine::s_current = nullptr;

namespace {
std::uint64_t g_nextEngineId = 1;
}

Engine::Engine()
    : _id(g_nextEngineId++),
      _scenes(new SceneManager(*this)),
      _scheduler(std::make_unique<Scheduler>()),
      _tweens(std::make_unique<TweenManager>()),
      _pointer(std::make_unique<PointerSystem>()),
      _lastFrame(std::make_unique<RenderFrame>()) {
    // A throw here skips the destructor, so s_current still names the engine that already exists.
    if (s_current) throw std::logic_error("Only one engine may exist at a time");
    s_current = this;
}

Engine::~Engine() {
    // Must come before s_current is cleared: OnDisable and OnDestroy run in here and may reach the
    // engine through Current().
    DestroyAll();
    s_current = nullptr;
}

Engine& Engine::Current() {
    if (!s_current) throw std::logic_error("No engine is running");
    return *s_current;
}

void Engine::DestroyAll() {
    _tasks.clear();
    auto destroyScene = [this](Scene* scene) {
        if (!scene) return;
        for (GameObject* root : scene->GetRootGameObjects()) QueueDestroy(root);
    };
    for (auto& s : _scenes->_scenes) destroyScene(s.get());
    destroyScene(_scenes->_dontDestroy.get());
    FlushDestroyed();
    // The wait lists are emptied after the flush so that waits added by the last callbacks go too.
    _nextFrame.clear();
    _timed.clear();
    _until.clear();
    _endOfFrame.clear();
}

void Engine::Steps(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::RunSeconds(float seconds, float dt) {
    // Measured in game time, so timeScale counts: at timeScale 0.5 and dt 0.25 each step adds
    // 0.125, and one second takes eight steps. The small slack keeps rounding from costing an
    // extra step.
    double end = _time + seconds - 1e-9;
    while (_time < end) Step(dt);
}

void Engine::PushInput(const InputEvent& event) { _inputQueue.push_back(event); }

std::vector<InputEvent> Engine::TakeAppEvents() {
    auto out = std::move(_appEvents);
    // A moved-from vector has no promised content; clearing it makes it surely empty for the next
    // events.
    _appEvents.clear();
    return out;
}

void Engine::SetScreenSize(int width, int height) {
    // Compares the clamped sizes, so a repeated size of 0 counts as 1 both times and asks for no
    // second frame.
    if (std::max(1, width) != _screenWidth || std::max(1, height) != _screenHeight) RequestFrame();
    _screenWidth = std::max(1, width);
    _screenHeight = std::max(1, height);
}

void Engine::RequestFrameIn(double seconds) {
    double at = _unscaledTime + std::max(0.0, seconds);
    // Only the earliest request is kept. With one due at 5.0 and the clock at 4.0, asking for 3
    // seconds (7.0) changes nothing, while asking for 0.5 moves it to 4.5. Negative delays count
    // as now.
    if (_frameDueAt < 0 || at < _frameDueAt) _frameDueAt = at;
}

// Lists the work that makes the next Step worth running at once. A new kind of queue or animation
// has to be added here, or the loop may sleep while it has something to do.
bool Engine::StepWanted() const {
    if (_changed || _linger > 0 || !_inputQueue.empty() || !_pendingStart.empty() || !_pendingAwake.empty()) return true;
    if (!_nextFrame.empty() || !_endOfFrame.empty()) return true;
    if (_tweens->ActiveCount() > 0 || _scheduler->HasFrameWork()) return true;
    if (Animator::AnyMoving() || ClipPlayer::AnyPlaying() || ParticleSystem::AnyAlive()) return true;
    if (!_destroyQueue.empty() || !_destroyComponentQueue.empty() || (_quitRequested && !_quitSent)) return true;
    return _scenes->HasWork();
}

double Engine::SecondsUntilNextFrame() const {
    if (StepWanted()) return 0;
    double soonest = std::numeric_limits<double>::infinity();
    // Game time runs timeScale times as fast as real time.
    auto fromGameTime = [this](double at) {
        // Stopped game time reaches no wake time, so such a wait must not keep the loop awake.
        if (timeScale <= 0) return std::numeric_limits<double>::infinity();
        // Example: a wait 2 game seconds away at timeScale 0.5 is 4 real seconds away.
        return (at - _time) / timeScale;
    };
    for (const auto& w : _timed) {
        if (!w.state || !w.state->handle || w.state->cancelled) continue;
        // A cancelled wait is ready whatever its wake time, so its routine should hear of it at
        // once.
        if (w.cancelled && *w.cancelled) return 0;
        soonest = std::min(soonest, w.realtime ? w.wake - _unscaledTime : fromGameTime(w.wake));
    }
    soonest = std::min(soonest, fromGameTime(_scheduler->NextDueTime()));
    // Conditions wait on what happens outside the frames (a worker's answer): a few looks a second do.
    for (const auto& w : _until)
        if (w.state && w.state->handle && !w.state->cancelled) {
            soonest = std::min(soonest, ConditionPollSeconds);
            break;
        }
    if (_frameDueAt >= 0) soonest = std::min(soonest, _frameDueAt - _unscaledTime);
    // Something overdue gives a negative difference, which means step now.
    return std::max(0.0, soonest);
}

const RenderFrame& Engine::lastFrame() const { return *_lastFrame; }

void Engine::Step(float dt) {
    if (inFrame()) throw std::logic_error("Engine::Step called inside a frame");
    _unscaledDeltaTime = dt;
    _deltaTime = dt * timeScale;
    _time += _deltaTime;
    _unscaledTime += dt;
    ++_frameCount;

    // 1. input
    _phase = Phase::Input;
    _pointer->BeginFrame();
    auto events = std::move(_inputQueue);
    _inputQueue.clear();
    if (!events.empty()) RequestFrame();
    for (const auto& e : events) {
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
            case InputEvent::Kind::PointerMove:
            case InputEvent::Kind::PointerUp:
            case InputEvent::Kind::BackKey:
            case InputEvent::Kind::KeyDown:
            case InputEvent::Kind::Text:
            case InputEvent::Kind::Scroll:
                _pointer->Process(e, _screenHeight);
                break;
            case InputEvent::Kind::Resized:
                SetScreenSize(e.width, e.height);
                _appEvents.push_back(e);
                break;
            case InputEvent::Kind::FocusLost:
            case InputEvent::Kind::FocusGained: {
                bool focus = e.kind == InputEvent::Kind::FocusGained;
                _appEvents.push_back(e);
                if (focus == _hasFocus) break;
                _hasFocus = focus;
                SendToComponents([focus](Component* c) { c->OnApplicationFocus(focus); });
                break;
            }
            case InputEvent::Kind::Paused:
            case InputEvent::Kind::Resumed: {
                bool pause = e.kind == InputEvent::Kind::Paused;
                _appEvents.push_back(e);
                if (pause == _paused) break;
                _paused = pause;
                SendToComponents([pause](Component* c) { c->OnApplicationPause(pause); });
                break;
            }
            case InputEvent::Kind::Quit:
                _appEvents.push_back(e);
                RequestQuit();
                break;
            default:
                _appEvents.push_back(e);
                break;
        }
    }
    _pointer->EndOfInput();

    // 2. start
    _phase = Phase::Start;
    while (!_pendingStart.empty()) {
        auto batch = std::move(_pendingStart);
        _pendingStart.clear();
        for (auto& h : batch) {
            Component* c = h.get();
            if (c && !c->_started && c->isActiveAndEnabled()) {
                RequestFrame();
                c->_started = true;
                c->Start();
            }
        }
    }

    // 3. update
    _phase = Phase::Update;
    for (std::size_t i = 0, n = _components.size(); i < n; ++i) {
        Component* c = _components[i];
        if (c && c->_started && c->isActiveAndEnabled()) c->Update();
    }

    // 4. routines, scheduled actions, tweens
    _phase = Phase::Resume;
    ResumeWaiting();
    if (_scheduler->Run(_frameCount, _time)) RequestFrame();
    if (_tweens->Update(_deltaTime, _unscaledDeltaTime, _frameCount)) RequestFrame();
    if (Animator::AdvanceAll(_deltaTime)) RequestFrame();
    if (ClipPlayer::AdvanceAll(_deltaTime)) RequestFrame();
    if (ParticleSystem::AdvanceAll(_deltaTime)) RequestFrame();

    // 5. late update
    _phase = Phase::LateUpdate;
    for (std::size_t i = 0, n = _components.size(); i < n; ++i) {
        Component* c = _components[i];
        if (c && c->_started && c->isActiveAndEnabled()) c->LateUpdate();
    }

    // 6. layout pass, then render
    _phase = Phase::Render;
    DrawOrAudit();

    // 7. end of frame
    _phase = Phase::EndOfFrame;
    {
        auto waiting = std::move(_endOfFrame);
        _endOfFrame.clear();
        if (!waiting.empty()) RequestFrame();  // what they change shows in the next frame
        for (auto& w : waiting) detail::ResumeState(w.state);
    }

    // 8. quitting, destruction and scene changes
    _phase = Phase::Destroy;
    if (_quitRequested && !_quitSent) {
        _quitSent = true;
        SendToComponents([](Component* c) { c->OnApplicationQuit(); });
    }
    FlushDestroyed();
    _scenes->AdvanceBackgroundLoads();
    _scenes->ApplyPendingLoads();
    FlushDestroyed();
    CompactComponents();
    _phase = Phase::Idle;
    if (!_fault.empty()) throw StillFrameFault(std::exchange(_fault, {}));
}

void Engine::DrawOrAudit() {
    if (_frameDueAt >= 0 && _unscaledTime >= _frameDueAt - 1e-9) {
        _frameDueAt = -1;
        _changed = true;
    }
    bool changed = _changed;
    // Example: a change in frame 10 draws it and sets _linger to 1; frame 11 is drawn because of
    // that and sets it to 0; frame 12 is not drawn unless asked.
    bool draw = changed || _linger > 0 || framePolicy == FramePolicy::EveryFrame;
    // Cleared before layout and building, so a request made during them counts for the next frame.
    _changed = false;
    // An Update may copy what changed in this frame's later phases: one more frame shows it.
    _linger = changed ? 1 : std::max(0, _linger - 1);
    _lastDrawn = draw;
    if (draw) {
        LayoutRebuilder::RebuildAll();
        BuildRenderFrame(*this, *_lastFrame);
        if (_renderer) _renderer->Render(*_lastFrame);
        ++_framesDrawn;
        return;
    }
    if (framePolicy != FramePolicy::Audit) return;
    LayoutRebuilder::RebuildAll();
    // Built into a separate frame so that _lastFrame stays what was really drawn, the reference
    // for later comparisons.
    if (!_auditFrame) _auditFrame = std::make_unique<RenderFrame>();
    BuildRenderFrame(*this, *_auditFrame);
    std::string difference = DescribeDifference(*_lastFrame, *_auditFrame);
    if (!difference.empty() && _fault.empty())
        _fault = "frame " + std::to_string(_frameCount) + " changed the picture but nothing asked for a frame: " + difference;
}

template <typename Call>
void Engine::SendToComponents(Call call) {
    // Components added meanwhile hear the next notice, not this one.
    for (std::size_t i = 0, n = _components.size(); i < n; ++i) {
        Component* c = _components[i];
        // Asks for _awoken, not _started, so a component can get a notice before its Start.
        if (c && c->_awoken && c->isActiveAndEnabled()) call(c);
    }
}

void Engine::ResumeWaiting() {
    // Only what began waiting in an earlier frame resumes now.
    auto take = [this](std::vector<Waiting>& queue, auto ready) {
        std::vector<Waiting> now;
        std::vector<Waiting> later;
        for (auto& w : queue) {
            // Routines that finished or were stopped drop out of the queue here.
            if (!w.state || !w.state->handle || w.state->cancelled) continue;
            // A wait begun in frame 7 resumes in frame 8 at the earliest, even if it asked for
            // zero seconds.
            if (w.frame < _frameCount && ready(w)) now.push_back(std::move(w));
            else later.push_back(std::move(w));
        }
        // The queue is rebuilt before anything resumes, so resumed routines can append new waits
        // to it.
        queue = std::move(later);
        return now;
    };
    auto timedReady = [this](const Waiting& w) {
        // This flag ends the wait early and the routine does resume, unlike state->cancelled,
        // which drops it.
        if (w.cancelled && *w.cancelled) return true;
        return (w.realtime ? _unscaledTime : _time) >= w.wake - 1e-9;
    };
    std::vector<Waiting> ready = take(_nextFrame, [](const Waiting&) { return true; });
    auto timed = take(_timed, timedReady);
    // Next-frame waits resume before timed ones, each group in the order it was queued.
    ready.insert(ready.end(), std::make_move_iterator(timed.begin()), std::make_move_iterator(timed.end()));
    if (!ready.empty()) RequestFrame();
    for (auto& w : ready) detail::ResumeState(w.state);

    // Conditions are tested one by one, each right before it may resume.
    auto until = std::move(_until);
    _until.clear();
    for (auto& w : until) {
        if (!w.state || !w.state->handle || w.state->cancelled) continue;
        // The frame test comes first, so a predicate is not called in the frame its wait began.
        if (w.frame < _frameCount && w.predicate()) {
            RequestFrame();
            detail::ResumeState(w.state);
        } else {
            _until.push_back(std::move(w));
        }
    }
}

void Engine::WaitSeconds(const std::shared_ptr<detail::RoutineState>& s, float seconds, bool realtime) {
    Waiting w;
    w.state = s;
    w.frame = _frameCount;
    w.realtime = realtime;
    // The wake time is fixed now on the chosen clock: 0.5 seconds asked at 10.0 gives 10.5. Later
    // timeScale changes affect how soon game time gets there, not the number.
    w.wake = (realtime ? _unscaledTime : _time) + seconds;
    _timed.push_back(std::move(w));
}

void Engine::WaitNextFrame(const std::shared_ptr<detail::RoutineState>& s) {
    _nextFrame.push_back(Waiting{s, _frameCount, 0, false, nullptr, nullptr});
}

void Engine::WaitEndOfFrame(const std::shared_ptr<detail::RoutineState>& s) {
    _endOfFrame.push_back(Waiting{s, _frameCount, 0, false, nullptr, nullptr});
}

void Engine::WaitUntil(const std::shared_ptr<detail::RoutineState>& s, std::function<bool()> predicate) {
    _until.push_back(Waiting{s, _frameCount, 0, false, std::move(predicate), nullptr});
}

// A game-time wait that shares a flag with its canceller. The flag is read when waits are checked,
// so cancelling takes effect in the next Resume phase.
void Engine::WaitCancellable(const std::shared_ptr<detail::RoutineState>& s, float seconds,
                             std::shared_ptr<const bool> cancelled) {
    Waiting w;
    w.state = s;
    w.frame = _frameCount;
    w.wake = _time + seconds;
    w.cancelled = std::move(cancelled);
    _timed.push_back(std::move(w));
}

RoutineRef Engine::StartTask(Routine routine) {
    std::erase_if(_tasks, [](const Routine& r) { return r.Done(); });
    // Taken before the move below, which empties the caller's routine.
    RoutineRef ref(routine.state());
    _tasks.push_back(std::move(routine));
    // Started through a ref: the vector may grow while it runs.
    auto state = ref.lock();
    // The task runs right away, up to its first wait, before StartTask returns.
    if (state && !state->started) detail::ResumeState(state);
    return ref;
}

void Engine::StopTask(const RoutineRef& ref) {
    auto state = ref.lock();
    if (!state) return;
    for (auto& r : _tasks)
        if (r.state() == state) r.Stop();
}

Engine::CallbackScope::CallbackScope() { ++Current()._callbackDepth; }

Engine::CallbackScope::~CallbackScope() {
    Engine& e = Current();
    // Inside a frame the Destroy phase does the flushing, and inside a build the builder may still
    // hold the objects. With two nested scopes, the inner one leaves the depth at 1 and the outer
    // one flushes.
    if (--e._callbackDepth == 0 && !e.inFrame() && e._buildDepth == 0) e.FlushDestroyed();
}

void Engine::EndBuild() {
    if (_buildDepth <= 0) throw std::logic_error("EndBuild without BeginBuild");
    // Opened before any Awake runs, so what those callbacks destroy stays in memory until this
    // function ends.
    CallbackScope scope;
    if (--_buildDepth > 0) return;
    while (!_pendingAwake.empty()) {
        auto batch = std::move(_pendingAwake);
        _pendingAwake.clear();
        // The pending list holds raw pointers; handles let a component destroyed by an earlier
        // Awake in the batch read as null.
        std::vector<Handle<Component>> handles(batch.begin(), batch.end());
        for (auto& h : handles) {
            Component* c = h.get();
            if (!c) continue;
            c->_awaitingBuild = false;
            if (c->_gameObject->activeInHierarchy() && !c->_destroyQueued) {
                c->RunAwake();
                // Checked again because Awake itself may have disabled, deactivated or destroyed
                // the component.
                if (c->_enabled && !c->_destroyQueued && c->_gameObject->activeInHierarchy()) c->RunEnable();
            }
        }
    }
}

void Engine::Register(Component* c) { _components.push_back(c); }

void Engine::QueueAwake(Component* c) {
    c->_awaitingBuild = true;
    _pendingAwake.push_back(c);
}

void Engine::QueueStart(Component* c) { _pendingStart.push_back(c); }

void Engine::QueueDestroy(GameObject* go) {
    // The flag makes a second request harmless. The object stays usable until FlushDestroyed
    // reaches it.
    if (!go || go->_destroyQueued) return;
    RequestFrame();
    go->_destroyQueued = true;
    _destroyQueue.push_back(go);
}

void Engine::QueueDestroy(Component* c) {
    if (!c || c->_destroyQueued) return;
    RequestFrame();
    c->_destroyQueued = true;
    _destroyComponentQueue.push_back(c);
}

void Engine::FlushDestroyed() {
    // Destroying runs callbacks that may destroy more; the outer loop takes those.
    if (_flushing) return;
    _flushing = true;
    // Clears the flag even if a callback throws; otherwise later flushes would return at once.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_flushing};
    while (!_destroyQueue.empty() || !_destroyComponentQueue.empty()) {
        auto comps = std::move(_destroyComponentQueue);
        _destroyComponentQueue.clear();
        // Single components go before whole objects. A handle that reads null belongs to something
        // already gone.
        for (auto& h : comps)
            if (Component* c = h.get()) DestroyComponentNow(c);

        auto objects = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& h : objects)
            if (GameObject* go = h.get()) DestroyNow(go);
    }
}

namespace {
// Lists parents before children: A with children B (holding C) and D gives A, B, C, D. DestroyNow
// relies on this and walks it backwards to free D, C, B, A.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform().children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

void Engine::DestroyNow(GameObject* go) {
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    std::vector<Handle<GameObject>> handles(subtree.begin(), subtree.end());
    // Disable first, then destroy, each over the whole subtree.
    for (auto& h : handles) {
        GameObject* o = h.get();
        if (!o) continue;
        o->_destroyQueued = true;
        // Counts by index and rereads the size, since a callback may add components to the object.
        for (std::size_t i = 0; i < o->_components.size(); ++i) {
            Component* c = o->_components[i].get();
            if (c->_enableCalled) c->RunDisable();
            c->StopAllRoutines();
        }
    }
    for (auto& h : handles) {
        GameObject* o = h.get();
        if (!o) continue;
        for (std::size_t i = 0; i < o->_components.size(); ++i) {
            Component* c = o->_components[i].get();
            if (c->_awoken) {
                // Cleared before the call so OnDestroy cannot run twice; components that never
                // woke get none.
                c->_awoken = false;
                c->OnDestroy();
            }
        }
    }
    if (!handles.front()) return;
    // Unhooks the root from a parent that lives on, which would otherwise keep a pointer to freed
    // memory.
    go->_transform.SetParent(nullptr, true);
    // Free leaves first so no child points at a freed parent.
    for (auto it = handles.rbegin(); it != handles.rend(); ++it) {
        GameObject* o = it->get();
        if (!o) continue;
        for (auto& c : o->_components) {
            auto pos = std::find(_components.begin(), _components.end(), c.get());
            if (pos != _components.end()) {
                *pos = nullptr;
                // The slot is nulled, not erased, so the indexes of loops over _components stay
                // valid; the count tells CompactComponents there is work.
                ++_nullComponents;
            }
        }
        Scene* scene = o->_scene;
        if (o->_transform._parent) {
            auto& siblings = o->_transform._parent->_children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), &o->_transform), siblings.end());
            o->_transform._parent = nullptr;
        }
        // Children still attached, such as ones added by the callbacks above, lose their parent
        // pointer before it dangles.
        for (Transform* child : o->_transform._children) child->_parent = nullptr;
        o->_transform._children.clear();
        auto& objs = scene->_objects;
        auto found = std::find_if(objs.begin(), objs.end(), [o](const auto& p) { return p.get() == o; });
        // Removes the scene's entry that holds the object, so this must be the last use of it.
        if (found != objs.end()) objs.erase(found);
    }
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* go = c->_gameObject;
    // Same order as for a whole object: disable, stop routines, OnDestroy, then removal from both
    // lists.
    if (c->_enableCalled) c->RunDisable();
    c->StopAllRoutines();
    if (c->_awoken) {
        c->_awoken = false;
        c->OnDestroy();
    }
    auto pos = std::find(_components.begin(), _components.end(), c);
    if (pos != _components.end()) {
        *pos = nullptr;
        ++_nullComponents;
    }
    auto& list = go->_components;
    auto found = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    // Must come last: c is not to be used after its entry has left the object's list.
    if (found != list.end()) list.erase(found);
}

void Engine::CompactComponents() {
    // Nulls left by a flush outside a frame stay until the end of the next Step, so readers of
    // components() must expect them.
    if (_nullComponents == 0) return;
    std::erase(_components, nullptr);
    _nullComponents = 0;
}

}  // namespace engine
