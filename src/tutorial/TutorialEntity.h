#pragma once
// A lesson: where it may run, whether it already ran (stored under the
// lesson's own name, 1 = done), and its start. A lesson is marked done when
// it starts, so leaving it half-way never shows it again.
#include <string>
#include <vector>

#include "board/TemplateView.h"
#include "database/DatabaseBridge.h"
#include "engine/Component.h"
#include "engine/Object.h"

class TutorialHand;

class TutorialEntity : public engine::Component {
public:
    engine::Handle<TutorialHand> hand;
    // The lesson ignores its setup's level.
    bool CanbeRunedAnywhere = false;
    // Levels on which the lesson never runs.
    std::vector<MapNumbers> exceptLevels;
    Scripts::Database::DatabaseBridge Database;
    // The lesson's words, shown while it runs (none: no words).
    engine::Handle<engine::GameObject> caption;

    virtual bool AdditionalCheck() { return true; }
    virtual void Init() = 0;
    // The preference that says the lesson ran, named after the lesson.
    virtual std::string Key() const = 0;

    bool IsValidLevel(const MapNumbers& level) const;
    void MarkAsCompleted();
    bool IsCompleted() const;
    bool isActive() const { return _isActive; }

protected:
    void ShowCaption(bool shown);
    bool _isActive = false;
};
