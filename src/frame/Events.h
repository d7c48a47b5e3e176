#pragma once
// Every event of the bus, declared once: its name, spelled as it is sent and
// logged, and its payload. Publish with `events::Publish(events::StartGame{...})`
// and listen with a handler of the payload (`void C::M(const events::StartGame&)`)
// through `SubscriptionList::Listen` or `events::StartListening`; the compiler then
// checks the payload at both ends. What the bus carries is unchanged: the name and
// a MessageParams with the elements in the order given here.
//
// The board's "AddStep" carries a TraceStep and is declared beside it (board/TraceStep.h).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Render.h"
#include "frame/EventManager.h"
#include "shared/Types.h"

namespace events {

// ---- the level's road: menu, start, play, end ------------------------------------------------

// Start a level. Three elements: [pack, level, chosen]; `chosen` true takes `level`
// (every sender passes true), false keeps the current one. Two elements [pack, n]
// (`chosen` absent): the level after the current one; `n` is not used by the board.
struct StartGame {
    static constexpr const char* name = "StartGame";
    std::string pack;
    std::int32_t level = 0;
    std::optional<bool> chosen;

    MessageParams Params() const {
        if (chosen) return {pack, level, *chosen};
        return {pack, level};
    }
    static StartGame From(const MessageParams& a) {
        return {Arg<std::string>(a, 0), Arg<std::int32_t>(a, 1), a.size() > 2 ? std::optional(Arg<bool>(a, 2)) : std::nullopt};
    }
};

// The one switch between menu and game: [menu] or [menu, window]. `menu` true
// shows the menu; `window` is opened over it (other numbers open none).
struct MenuUiSetActive {
    static constexpr const char* name = "MenuUiSetActive";
    static constexpr std::int32_t PackSelector = 1, LevelSelector = 2, RabbitShop = 3;
    bool menu = true;
    std::optional<std::int32_t> window;

    MessageParams Params() const {
        if (window) return {menu, *window};
        return {menu};
    }
    static MenuUiSetActive From(const MessageParams& a) {
        return {Arg<bool>(a, 0), a.size() > 1 ? std::optional(Arg<std::int32_t>(a, 1)) : std::nullopt};
    }
};

// The field and its history clear (then "TotalReset").
struct BoardReset {
    static constexpr const char* name = "BoardReset";
};
// The end of every board reset: the hint clears.
struct TotalReset {
    static constexpr const char* name = "TotalReset";
};
// The player leaves the level for the menu.
struct ToMenuFromGame {
    static constexpr const char* name = "ToMenuFromGame";
};

// The field matches the figure: [pack, level (0-based), hints, restarts, whole seconds].
struct LevelCompleted {
    static constexpr const char* name = "LevelCompleted";
    std::string pack;
    std::int32_t level = 0, hints = 0, restarts = 0, seconds = 0;

    MessageParams Params() const { return {pack, level, hints, restarts, seconds}; }
    static LevelCompleted From(const MessageParams& a) {
        return {Arg<std::string>(a, 0), Arg<std::int32_t>(a, 1), Arg<std::int32_t>(a, 2), Arg<std::int32_t>(a, 3),
                Arg<std::int32_t>(a, 4)};
    }
};

// ---- the board ------------------------------------------------------------------------------

// A drop was accepted: [operation id] (the placement's time stamp in ticks, as text).
struct NewDotPlaced {
    static constexpr const char* name = "NewDotPlaced";
    std::string operationId;

    MessageParams Params() const { return {operationId}; }
    static NewDotPlaced From(const MessageParams& a) { return {Arg<std::string>(a, 0)}; }
};
// A short wait after an undo: the pegs' blocked state is read again.
struct BackStepDone {
    static constexpr const char* name = "BACK_STEP_DONE";
};
// The restart control: undo one step per rope.
struct ResetLevel {
    static constexpr const char* name = "ResetLevel";
};
// A drop was accepted during a hint: the hint moves on.
struct MustMoveDone {
    static constexpr const char* name = "MustMoveDone";
};
// The held rope's snap: [peg position or all negative infinity, snapping on].
struct SetDelimeterInput {
    static constexpr const char* name = "SetDelimeterInput";
    Vec3 position;
    bool snapping = false;

    MessageParams Params() const { return {position, snapping}; }
    static SetDelimeterInput From(const MessageParams& a) { return {Arg<Vec3>(a, 0), Arg<bool>(a, 1)}; }
};
// The pointer left the board: the held rope is let go.
struct ReleaseRopeTouch {
    static constexpr const char* name = "ReleaseRopeTouch";
};
// An automation tool let a rope go (the naming aid names the next move).
struct AutomationRopeReleased {
    static constexpr const char* name = "AutomationRopeReleased";
};

// ---- skins ----------------------------------------------------------------------------------

// A peg skin was chosen: [picture, skin id].
struct SetPointSkin {
    static constexpr const char* name = "SetPointSkin";
    engine::SpritePtr sprite;
    std::int32_t id = 0;

    MessageParams Params() const { return {sprite, id}; }
    static SetPointSkin From(const MessageParams& a) { return {Arg<engine::SpritePtr>(a, 0), Arg<std::int32_t>(a, 1)}; }
};
// A rope skin was chosen: [material, skin id].
struct SetRopeSkin {
    static constexpr const char* name = "SetRopeSkin";
    engine::MaterialPtr material;
    std::int32_t id = 0;

    MessageParams Params() const { return {material, id}; }
    static SetRopeSkin From(const MessageParams& a) { return {Arg<engine::MaterialPtr>(a, 0), Arg<std::int32_t>(a, 1)}; }
};
// Every tile of the kind hides its check mark (one is about to be marked).
struct DissableAllPointSkinCheck {
    static constexpr const char* name = "DissableAllPointSkinCheck";
};
struct DissableAllRopeSkinCheck {
    static constexpr const char* name = "DissableAllRopeSkinCheck";
};

// ---- the economy ----------------------------------------------------------------------------

// A wallet amount changed.
struct UpdateAmount {
    static constexpr const char* name = "UPDATE_AMOUNT";
};
// Every cake dot switches off (one is about to light).
struct DissableAllDots {
    static constexpr const char* name = "DissableAllDots";
};
// A cake's layers opened: [cake index, layers opened].
struct CakepartOpened {
    static constexpr const char* name = "CakepartOpened";
    std::int32_t cake = 0, opened = 0;

    MessageParams Params() const { return {cake, opened}; }
    static CakepartOpened From(const MessageParams& a) { return {Arg<std::int32_t>(a, 0), Arg<std::int32_t>(a, 1)}; }
};
// The first box of a lootbox round was opened.
struct FirstOpen {
    static constexpr const char* name = "FirstOpen";
};
// A lootbox box was opened.
struct LootboxOpened {
    static constexpr const char* name = "LootboxOpened";
};
// The furnace's state: ["working", "notworking" or "closed"].
struct FurnaceState {
    static constexpr const char* name = "FurnaceState";
    std::string state;

    MessageParams Params() const { return {state}; }
    static FurnaceState From(const MessageParams& a) { return {Arg<std::string>(a, 0)}; }
};

// ---- windows and start-up -------------------------------------------------------------------

// A window is about to show: [its window type].
struct OpenedWindow {
    static constexpr const char* name = "OpenedWindow";
    WindowTypeValue window;

    MessageParams Params() const { return {window}; }
    static OpenedWindow From(const MessageParams& a) { return {Arg<WindowTypeValue>(a, 0)}; }
};
// A window closed: the input-blocking backdrop goes.
struct UnblockWindow {
    static constexpr const char* name = "UnblockWindow";
};
// A folder opened: the other folders close.
struct CloseOtherTabs {
    static constexpr const char* name = "CLOSE_OTHER_TABS";
};
// The cloud save's start-up read is done.
struct AccesGranted {
    static constexpr const char* name = "AccesGranted";
};

}  // namespace events
