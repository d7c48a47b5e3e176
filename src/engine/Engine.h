#pragma once
// The engine: owns the scenes and the frame loop. One engine is current at a
// time (the game's code reaches it through Engine::Current() and the static
// facades Time, Input, Find...). Tests create their own and step it.
//
// One Step(dt) is one frame, in this order:
//   1. input events -> input state; pointer callbacks, key handlers and the Back key
//   2. Start of components that have not started
//   3. Update
//   4. routines waiting for the next frame, for game time or a condition resume;
//      scheduled actions and main-thread posts run; tweens advance; then
//      animators, clip players and particle systems
//   5. LateUpdate
//   6. the layout pass (layout groups, content-size fitters), then render --
//      only when the picture may have changed (see "asking for frames")
//   7. routines waiting for the end of the frame resume
//   8. after a quit request, OnApplicationQuit; destroyed objects go
//      (OnDisable, OnDestroy); scene loads are applied
// Focus and pause changes reach components (OnApplicationFocus, OnApplicationPause)
// in phase 1, in the order the platform reported them.
#include <coroutine>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/InputEvent.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

namespace engine {

class Component;
class GameObject;
class IRenderer;
class UiLook;
class PointerSystem;
class Scheduler;
class TweenManager;
struct RenderFrame;

// Thrown by Step under FramePolicy::Audit when a frame nobody asked for would
// have shown a different picture.
class StillFrameFault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();          // throws when there is none
    // Unique per engine ever made (addresses repeat; this does not).
    std::uint64_t id() const { return _id; }
    static Engine* TryCurrent() { return s_current; }

    // ---- the frame -------------------------------------------------------
    void Step(float deltaTime);
    void Steps(int frames, float deltaTime = 1.0f / 60.0f);
    // Steps frames of `deltaTime` until at least `seconds` of game time passed.
    void RunSeconds(float seconds, float deltaTime = 1.0f / 60.0f);
    bool inFrame() const { return _phase != Phase::Idle; }

    void PushInput(const InputEvent& event);
    // Events other than pointer and Back (quit, resize, focus) for the app loop.
    std::vector<InputEvent> TakeAppEvents();

    // ---- the app's life ----------------------------------------------------
    // Asks the app to end (also what closing the window does): at the end of
    // this frame (or of the next one, when asked outside a frame) components get
    // OnApplicationQuit, once; then hasQuit() is true and the loop stops.
    void RequestQuit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }
    bool hasQuit() const { return _quitSent; }
    bool paused() const { return _paused; }
    bool hasFocus() const { return _hasFocus; }

    // ---- time ------------------------------------------------------------
    double time() const { return _time; }
    double unscaledTime() const { return _unscaledTime; }
    float deltaTime() const { return _deltaTime; }
    float unscaledDeltaTime() const { return _unscaledDeltaTime; }
    int frameCount() const { return _frameCount; }
    float timeScale = 1.0f;

    // ---- screen and drawing ---------------------------------------------
    void SetScreenSize(int width, int height);
    int screenWidth() const { return _screenWidth; }
    int screenHeight() const { return _screenHeight; }
    void SetRenderer(IRenderer* renderer) { _renderer = renderer; }
    IRenderer* renderer() const { return _renderer; }
    // The look the interface is drawn in (engine/UiLook.h; null: as its components say).
    void SetUiLook(UiLook* look) { _uiLook = look; }
    UiLook* uiLook() const { return _uiLook; }
    Color clearColor = Color::Black();
    const RenderFrame& lastFrame() const;

    // ---- asking for frames -------------------------------------------------
    // A frame is drawn only when the picture may have changed. The engine sees
    // most changes itself: input, components starting, objects made, shown,
    // hidden or destroyed, routines resuming, scheduled actions and posts,
    // tweens, animators, clip players and particle systems that play, scene
    // loads -- and it draws the frame after each of those too, for what an
    // Update copies from them. A component that changes the picture on its
    // own in Update or LateUpdate (a scroll gliding, a caret blinking) asks:
    void RequestFrame() { _changed = true; }
    // A frame is drawn once this much real time has passed (the loop sleeps till then).
    void RequestFrameIn(double seconds);

    enum class FramePolicy {
        EveryFrame,  // draw every frame, asked or not
        WhenAsked,   // the game: frames nobody asked for are neither built nor drawn
        // Like WhenAsked, but a frame nobody asked for is built anyway and
        // compared with the last one drawn: if the picture differs, something
        // changed it without asking, and Step throws StillFrameFault once the
        // frame has ended. Tests and scripted runs use it.
        Audit,
    };
    FramePolicy framePolicy = FramePolicy::Audit;
    // For the loop: 0 when the next frame should be stepped at once, else the
    // real seconds until something is due (infinity when nothing is).
    double SecondsUntilNextFrame() const;
    // How often the loop steps a still screen while a routine waits on a condition.
    static constexpr double ConditionPollSeconds = 0.1;
    // Whether the last Step drew its frame, and how many frames were drawn.
    bool lastFrameDrawn() const { return _lastDrawn; }
    int framesDrawn() const { return _framesDrawn; }

    // ---- objects ---------------------------------------------------------
    SceneManager& scenes() { return *_scenes; }
    Scheduler& scheduler() { return *_scheduler; }
    TweenManager& tweens() { return *_tweens; }
    PointerSystem& pointer() { return *_pointer; }

    // Every live component in creation order (slots of destroyed ones are null).
    const std::vector<Component*>& components() const { return _components; }

    // Objects created inside a build scope wake (Awake, OnEnable) only when the
    // outermost scope ends, so their builder can set fields first.
    void BeginBuild() { ++_buildDepth; }
    void EndBuild();

    // Engine callbacks (Awake, OnEnable, ...) run inside one of these; outside a
    // frame, objects destroyed meanwhile go when the outermost one ends, never
    // while code that may still use them runs.
    class CallbackScope {
    public:
        CallbackScope();
        ~CallbackScope();
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;
    };

    // Routines that belong to no object; stopped by their ref or when the engine goes.
    RoutineRef StartTask(Routine routine);
    void StopTask(const RoutineRef& ref);

    // ---- used by the awaitables ------------------------------------------
    void WaitSeconds(const std::shared_ptr<detail::RoutineState>& s, float seconds, bool realtime);
    void WaitNextFrame(const std::shared_ptr<detail::RoutineState>& s);
    void WaitEndOfFrame(const std::shared_ptr<detail::RoutineState>& s);
    void WaitUntil(const std::shared_ptr<detail::RoutineState>& s, std::function<bool()> predicate);
    void WaitCancellable(const std::shared_ptr<detail::RoutineState>& s, float seconds,
                         std::shared_ptr<const bool> cancelled);

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    enum class Phase { Idle, Input, Start, Update, Resume, LateUpdate, Render, EndOfFrame, Destroy };

    void Register(Component* c);
    void QueueAwake(Component* c);
    void QueueStart(Component* c);
    void QueueDestroy(GameObject* go);
    void QueueDestroy(Component* c);
    void FlushDestroyed();
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void CompactComponents();
    void ResumeWaiting();
    void DestroyAll();
    template <typename Call>
    void SendToComponents(Call call);

    bool StepWanted() const;
    void DrawOrAudit();

    static Engine* s_current;
    std::uint64_t _id;
    Phase _phase = Phase::Idle;
    double _time = 0;
    double _unscaledTime = 0;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    int _frameCount = 0;
    int _screenWidth = 540;
    int _screenHeight = 960;
    IRenderer* _renderer = nullptr;
    UiLook* _uiLook = nullptr;

    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<TweenManager> _tweens;
    std::unique_ptr<PointerSystem> _pointer;
    std::unique_ptr<RenderFrame> _lastFrame;

    std::vector<Component*> _components;
    std::size_t _nullComponents = 0;
    std::vector<Handle<Component>> _pendingStart;
    std::vector<Component*> _pendingAwake;
    int _buildDepth = 0;
    int _callbackDepth = 0;
    bool _flushing = false;
    // Handles: a queued object may go with its parent before its turn comes.
    std::vector<Handle<GameObject>> _destroyQueue;
    std::vector<Handle<Component>> _destroyComponentQueue;

    std::vector<InputEvent> _inputQueue;
    std::vector<InputEvent> _appEvents;
    bool _quitRequested = false;
    bool _quitSent = false;
    bool _paused = false;
    bool _hasFocus = true;

    bool _changed = true;       // something may have changed the picture since the last draw
    int _linger = 0;            // frames still drawn after a change
    double _frameDueAt = -1;    // RequestFrameIn, in unscaled time; < 0: none
    bool _lastDrawn = false;
    int _framesDrawn = 0;
    std::unique_ptr<RenderFrame> _auditFrame;
    std::string _fault;

    struct Waiting {
        std::shared_ptr<detail::RoutineState> state;
        int frame = 0;              // frame in which it began waiting
        double wake = 0;            // timed waits
        bool realtime = false;
        std::function<bool()> predicate;
        std::shared_ptr<const bool> cancelled;
    };
    std::vector<Waiting> _nextFrame;
    std::vector<Waiting> _timed;
    std::vector<Waiting> _until;
    std::vector<Waiting> _endOfFrame;
    std::vector<Routine> _tasks;
};

}  // namespace engine
