#pragma once
// The windows of the level flow in the window layer: the level-completed
// window (Rewarded) and the single-prize window (Reward). A second build
// (the main scene made again) replaces the first.
class IAdsProvider;
class WCompleted;
class WReward;

namespace app {

struct BoardParts;
struct WindowLayer;

WCompleted* BuildCompletedWindow(const WindowLayer& layer, const BoardParts& board, IAdsProvider* ads);
WReward* BuildRewardWindow(const WindowLayer& layer);

}  // namespace app
