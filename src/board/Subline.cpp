/*
 * Turns the split computed by BoardRules into scene objects. Without a split the field stays
 * untouched; otherwise both pieces are created before the old rope is removed, so the returned
 * pointers refer to ropes already listed in the field.
 */
#include "board/Subline.h"

#include "board/LineViews.h"
#include "board/RopeField.h"
#include "puzzle/BoardRules.h"

std::optional<std::pair<engine::LineRenderer*, engine::LineRenderer*>> Subline::CreateSublines(engine::LineRenderer* rope,
                                                                                                RopeField& field) {
    if (!rope) return std::nullopt;
    auto pieces = BoardRules::CreateSublines(Extention::ToRope(*rope), field.BlockedPositions());
    if (!pieces) return std::nullopt;
    engine::LineRenderer* first = field.CreateRope(pieces->first, "Subline");
    engine::LineRenderer* second = field.CreateRope(pieces->second, "Subline");
    field.RemoveRope(rope);
    return std::make_pair(first, second);
}
