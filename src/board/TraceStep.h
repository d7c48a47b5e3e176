#pragma once
// One rope replacement: the rope that was replaced, the ropes that replaced it,
// and the operation (placement) it belongs to.
#include <string>
#include <vector>

#include "puzzle/Rope.h"

class TraceStep {
public:
    std::string operationId;
    Rope parent;
    std::vector<Rope> children;

    TraceStep(const Rope& parent_, std::vector<Rope> children_, std::string operationId_)
        : operationId(std::move(operationId_)), parent(parent_), children(std::move(children_)) {}
};
