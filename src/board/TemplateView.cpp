#include "board/TemplateView.h"

#include <cmath>

#include "board/Line.h"
#include "board/LineViews.h"
#include "board/RopeField.h"
#include "database/GlobalDatabase.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "engine/Format.h"
#include "engine/SpriteRenderer.h"
#include "engine/TweenShortcuts.h"
#include "platform/Resources.h"
#include "shared/Variables.h"

engine::Signal<> TemplateView::templateSpawned;

std::string MapNumbers::ToString() const { return engine::Format("Pack {0} Level {1}", packID, level); }

void TemplateView::Awake() {
    // Captured before SpawnHoles first moves the container; SpawnHoles starts from this position
    // and keeps its z.
    if (templateHolesContainerTr) _holesDefault = templateHolesContainerTr->transform().position();
}

bool TemplateView::StartGame(const events::StartGame& e) {
    if (e.chosen) {
        if (*e.chosen) _selectedLevel = e.level;
    } else {
        engine::Debug::Log("Seems level started from completed screen");
        const auto& pack = Scripts::Database::GlobalDatabase::GetPackRecordById(Variables::selectedPackId);
        if (_selectedLevel < pack.TotalLevels - 1) ++_selectedLevel;
    }
    mapNumbers = MapNumbers(e.pack, _selectedLevel);
    bool loaded = true;
    if (isDebug) {
        LoadMapTemplate(map);
    } else {
        engine::Debug::Log("NUMBERS" + mapNumbers.ToString());
        loaded = LoadMapTemplate(mapNumbers.packID, _selectedLevel);
    }
    if (!loaded) return false;
    SpawnHoles();
    return true;
}

void TemplateView::StartGiven(const std::string& pack, const MapDataRopes& level) {
    _selectedLevel = 0;
    mapNumbers = MapNumbers(pack, 0);
    LoadMapTemplate(level);
    SpawnHoles();
}

bool TemplateView::LoadMapTemplate(const std::string& packID, int level) {
    // Map names count from one: level 0 of pack "2" is read from Maps/2/map1.
    std::string path = engine::Format("Maps/{0}/map{1}", packID, level + 1);
    engine::Debug::Log("LOAD" + path);
    auto text = platform::Resources::LoadText(path);
    if (!text) {
        engine::Debug::LogError("Level map " + path + " not found");
        return false;
    }
    auto parsed = MapDataRopes::Parse(*text);
    if (!parsed) {
        engine::Debug::LogError("Level map " + path + ": " + parsed.Reason());
        return false;
    }
    LoadMapTemplate(*parsed);
    return true;
}

void TemplateView::LoadMapTemplate(const MapDataRopes& data) {
    playing = data;
    if (template_)
        for (std::size_t i = 0; i < data.starts.size() && i < data.ends.size(); ++i)
            template_->ropes.emplace_back(data.starts[i], data.ends[i]);
    std::vector<Rope> defRopes;
    for (std::size_t i = 0; i < data.defStarts.size() && i < data.defEnds.size(); ++i)
        defRopes.emplace_back(data.defStarts[i], data.defEnds[i]);
    if (field) field->defRopes = std::move(defRopes);
}

void TemplateView::SpawnHoles(const std::function<void()>& onComplete) {
    if (!templateHolesContainerTr) return;
    engine::Transform& holes = templateHolesContainerTr->transform();
    // Going back to the rest position first keeps the layout from depending on where an earlier
    // call left the container.
    holes.SetPosition(_holesDefault);
    points.clear();
    float y = 0;
    for (int i = 0; i < row; ++i) {
        float x = 0;
        for (int j = 0; j < col; ++j) {
            engine::GameObject* hole = holePrefab.Instantiate(&holes);
            hole->transform().SetPosition({x, y, 0});
            points.emplace_back(hole);
            x += coef;
        }
        y += coef;
    }
    Vec2 to = middlePos + PositionOffset;
    holes.SetPosition({to.x, to.y, _holesDefault.z});
    if (onComplete) onComplete();
}

void TemplateView::SpawnTemplate() {
    if (!template_ || !templateContainerTr) return;
    engine::Transform* figure = &templateContainerTr->transform();
    auto addPoint = [this](Vec2 p) {
        // Ropes that share an end get one peg. Exact float comparison works because equal grid
        // points go through the same arithmetic below.
        for (const Vec2& q : templatePointsPositions)
            if (q.x == p.x && q.y == p.y) return;
        templatePointsPositions.push_back(p);
    };
    for (const Rope& r : template_->ropes) {
        engine::GameObject* go = figureRopePrefab.Instantiate(figure);
        auto* line = go->GetComponent<engine::LineRenderer>();
        ropesWithSkin.emplace_back(line);
        // Grid to scene: with coef 0.3 and middlePos (1, 2), grid point (2, 1) lands at (1.6,
        // 2.3).
        Vec2 a = r.start * coef + middlePos, b = r.end * coef + middlePos;
        line->SetPositions({Vec3{a, 0}, Vec3{b, 0}});
        Extention::TileTexture(*line, Line::TemplateMultiplier);
        addPoint(a);
        addPoint(b);
    }
    for (const Vec2& p : templatePointsPositions) {
        engine::GameObject* dot = figurePointPrefab.Instantiate(figure);
        dot->transform().SetPosition({p.x, p.y, -0.05f});
        dotsWithSkin.emplace_back(dot);
    }
    // Zero selects fadeTime, the same span the signal on the next line waits for.
    AppearTemplate(0);
    StartRoutine(RaiseSpawnedLater(fadeTime));
}

void TemplateView::AppearTemplate(float time) {
    if (std::fabs(time) < 0.001f) time = fadeTime;
    for (auto& d : dotsWithSkin) {
        if (!d) continue;
        if (auto* sr = d->GetComponent<engine::SpriteRenderer>()) {
            sr->color = clear;
            engine::Tweens::Fade(*sr, 1.0f, time);
        }
    }
    for (auto& l : ropesWithSkin) {
        if (!l) continue;
        l->color = clear;
        engine::Tweens::Fade(*l, 1.0f, time);
    }
    // The card and its holes come with the figure.
    for (auto& h : points) {
        if (!h) continue;
        if (auto* sr = h->GetComponent<engine::SpriteRenderer>()) {
            // Only alpha is reset, so a hole keeps its own tint, while pegs and ropes above are
            // set to the whole clear colour.
            sr->color.a = 0;
            engine::Tweens::Fade(*sr, 1.0f, time);
        }
    }
    if (auto* c = card.get()) {
        // The card outlives each figure, so an earlier fade may still be running and would compete
        // with the new one.
        engine::Engine::Current().tweens().Kill(c);
        c->color.a = 0;
        engine::Tweens::Fade(*c, 1.0f, time);
    }
}

engine::Routine TemplateView::RaiseSpawnedLater(float seconds) {
    co_await engine::Wait(seconds);
    templateSpawned();
}

void TemplateView::Cleaning() {
    if (auto* c = card.get()) {
        engine::Engine::Current().tweens().Kill(c);
        c->color.a = 0;
    }
    dotsWithSkin.clear();
    ropesWithSkin.clear();
    templatePointsPositions.clear();
    for (const auto& container : {templateContainerTr, templateHolesContainerTr}) {
        if (!container) continue;
        // The children are gathered before the loop, so destroying them does not disturb the
        // iteration.
        auto children = container->transform().children();
        for (engine::Transform* child : children) engine::Destroy(child->gameObject());
    }
}
