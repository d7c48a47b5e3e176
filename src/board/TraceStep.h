#pragma once
// One rope replacement: the rope that was replaced, the ropes that replaced it,
// and the operation (placement) it belongs to.
#include <memory>
#include <string>
#include <vector>

#include "frame/EventManager.h"
#include "puzzle/Rope.h"

class TraceStep {
public:
    std::string operationId;
    Rope parent;
    std::vector<Rope> children;

    TraceStep(const Rope& parent_, std::vector<Rope> children_, std::string operationId_)
        : operationId(std::move(operationId_)), parent(parent_), children(std::move(children_)) {}
};

namespace events {

// A rope was replaced (a drop, or a split of one): [the step]. Declared here, with
// the other events of frame/Events.h, because only the board knows a TraceStep.
struct AddStep {
    static constexpr const char* name = "AddStep";
    std::shared_ptr<TraceStep> step;

    MessageParams Params() const { return {EventObject(step)}; }
    static AddStep From(const MessageParams& a) { return {Arg<EventObject>(a, 0).As<TraceStep>()}; }
};

}  // namespace events
