#pragma once
// Levels that belong to no pack (the daily puzzle, endless levels, a level
// opened by its code) played on the packs' board, through the packs' level
// flow. One reaches the board as "StartGame" [GivenLevels::Pack, 0, true]: a
// pack id that no catalog holds, so no booking, progress record or pack
// analytics of the packs sees it. The board takes its map and solution from
// here, the level flow hands its win back here, and the level-completed
// window asks here where its buttons lead.
#include <string>

#include "services/IAnalytics.h"

namespace LevelGen {
struct BoardLevel;
}

class IGivenLevels {
public:
    static constexpr const char* Pack = "fresh";
    static bool IsGiven(const std::string& pack) { return pack == Pack; }

    virtual ~IGivenLevels() = default;

    // The level to play now; null when none is given.
    virtual const LevelGen::BoardLevel* Current() const = 0;
    // The game screen's captions: the title's key, and the line under it.
    virtual std::string TitleKey() const = 0;
    virtual std::string LevelLine() const = 0;
    // How its analytics events name it.
    virtual Scripts::Telemetry::FreshLevelData AnalyticsData() const = 0;
    // The figure is done: book it and open the level-completed window with what it paid.
    virtual void Won(int hints, int restarts, int seconds) = 0;

    // The level-completed window: its ribbon, the words under the reward, the level's code.
    virtual std::string CompletedTitle() const = 0;
    virtual std::string CompletedNote() const = 0;
    virtual std::string Code() const = 0;
    // Its buttons: Next (the next endless level, else back where the level came from) and Back.
    virtual void Next() = 0;
    virtual void Back() = 0;
};
