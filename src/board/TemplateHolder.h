#pragma once
// The level's target figure as a scene component, so the field and the figure
// view share one Template through handles.
#include "engine/Component.h"
#include "puzzle/Template.h"

class TemplateHolder : public engine::Component, public Template {};
