#include "puzzle/ShippedLevels.h"

#include <map>
#include <stdexcept>

#include "puzzle/FigureShape.h"
#include "puzzle/LevelGenerator.h"
#include "puzzle/LevelSolver.h"

namespace LevelGen {

namespace {

struct Row {
    const char* pack;
    int number;  // as in map{number}.json
    const char* starts;
    const char* ends;
    const char* defStarts;
    const char* defEnds;
    const char* solutionStarts;
    const char* solutionEnds;
    const char* solutionPoints;
};

const Row Rows[] = {
#include "puzzle/ShippedLevelsData.inc"
};

std::vector<Vec2> Points(const std::string& digits) {
    if (digits.size() % 2 != 0) throw std::logic_error("the built-in level table is damaged");
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        points.emplace_back(static_cast<float>(digits[i] - '0'), static_cast<float>(digits[i + 1] - '0'));
    }
    return points;
}

// The ropes as text, directions and order ignored.
std::string BoardText(const std::vector<Rope>& ropes) {
    std::string text;
    for (const Rope& r : LevelSolver::Canonical(ropes)) text += r.start.ToString() + r.end.ToString();
    return text;
}

struct Index {
    std::vector<ShippedLevel> levels;
    std::map<std::pair<std::string, int>, std::size_t> places;
    std::map<std::string, std::size_t> figures;       // up to symmetry
    std::map<std::string, std::size_t> boards;        // as they are
    std::map<std::string, std::size_t> turnedBoards;  // up to symmetry

    Index() {
        std::map<std::pair<std::string, int>, const Row*> rows;
        for (const Row& row : Rows) rows[{row.pack, row.number - 1}] = &row;
        for (const auto& [pack, count] : LevelGenerator::Packs()) {
            for (int i = 0; i < count; ++i) {
                const auto it = rows.find({pack, i});
                if (it == rows.end()) throw std::logic_error("the built-in level table lacks " + pack + ":" + std::to_string(i + 1));
                const Row& row = *it->second;
                ShippedLevel level{pack, i, {}, {}};
                level.map.starts = Points(row.starts);
                level.map.ends = Points(row.ends);
                level.map.defStarts = Points(row.defStarts);
                level.map.defEnds = Points(row.defEnds);
                level.solution.starts = Points(row.solutionStarts);
                level.solution.ends = Points(row.solutionEnds);
                level.solution.points = Points(row.solutionPoints);
                const std::size_t place = levels.size();
                places[{pack, i}] = place;
                const auto start = level.map.StartingRopes();
                const auto figure = level.map.TemplateRopes();
                figures.emplace(FigureShape::SymmetryKey(figure), place);
                boards.emplace(BoardText(start) + "|" + BoardText(figure), place);
                turnedBoards.emplace(FigureShape::SymmetryKey(start, figure), place);
                levels.push_back(std::move(level));
            }
        }
    }
};

const Index& Shipped() {
    static const Index index;
    return index;
}

std::optional<std::size_t> Lookup(const std::map<std::string, std::size_t>& keys, const std::string& key) {
    const auto it = keys.find(key);
    if (it == keys.end()) return std::nullopt;
    return it->second;
}

}  // namespace

const std::vector<ShippedLevel>& ShippedLevels::All() { return Shipped().levels; }

std::optional<std::size_t> ShippedLevels::Find(const std::string& pack, int index) {
    const auto& places = Shipped().places;
    const auto it = places.find({pack, index});
    if (it == places.end()) return std::nullopt;
    return it->second;
}

std::optional<std::size_t> ShippedLevels::WithFigure(const std::vector<Rope>& figure) {
    return Lookup(Shipped().figures, FigureShape::SymmetryKey(figure));
}

std::optional<std::size_t> ShippedLevels::WithBoard(const std::vector<Rope>& start, const std::vector<Rope>& figure) {
    return Lookup(Shipped().boards, BoardText(start) + "|" + BoardText(figure));
}

std::optional<std::size_t> ShippedLevels::WithBoardTurned(const std::vector<Rope>& start,
                                                          const std::vector<Rope>& figure) {
    return Lookup(Shipped().turnedBoards, FigureShape::SymmetryKey(start, figure));
}

}  // namespace LevelGen
