#pragma once
// What makes a figure pleasant to look at when it is drawn small, and the
// symmetries of the square field (a level turned or mirrored is the same level).
#include <string>
#include <vector>

#include "puzzle/Rope.h"

namespace LevelGen {

struct ShapeLimits {
    int minRopes = 2;
    int maxRopes = 10;
    int minSpan = 2;            // smallest width and height of the figure, in pegs
    double minAngleDegrees = 40.0;
    int maxDegree = 4;          // ropes meeting at one peg
    int maxSteep = 2;           // ropes at a slope of one in two (read less easily than straight or diagonal ones)
    double minClearance = 0.75; // between ropes that do not meet (neighbouring parallel diagonals look cramped)
    // Judge the angle and the clearance in whole numbers, the same on every platform
    // (the daily puzzle must be): those two limits must then keep their defaults.
    // Off, they are judged in floating point, as the packs were made.
    bool wholeNumbers = false;
};

class FigureShape {
public:
    // Steps along the rope in lowest terms have at most two pegs in either direction.
    static bool HasPlainDirection(const Rope& rope);
    // Straight across, up or at 45 degrees.
    static bool IsStraightOrDiagonal(const Rope& rope);
    // All ropes touch into one piece.
    static bool IsConnected(const std::vector<Rope>& ropes);
    // Smallest angle between two ropes that share a peg.
    static double SmallestAngle(const std::vector<Rope>& ropes);
    // Some rope runs through a peg where another rope ends.
    static bool HasJunctionInside(const std::vector<Rope>& ropes);
    static int Width(const std::vector<Rope>& ropes);
    static int Height(const std::vector<Rope>& ropes);
    static int MaxDegree(const std::vector<Rope>& ropes);
    // Smallest distance between two ropes that do not meet.
    static double SmallestClearance(const std::vector<Rope>& ropes);
    // Two ropes meet end to end in a straight line (they read as one rope).
    static bool HasStraightJoint(const std::vector<Rope>& ropes);

    // In whole numbers: two ropes leave one peg less than 40 degrees apart.
    static bool HasNarrowAngle(const std::vector<Rope>& ropes);
    // In whole numbers: two ropes that do not meet pass closer than 3/4 of a peg.
    static bool HasCrampedRopes(const std::vector<Rope>& ropes);

    // Starting ropes: fewer rules than a figure, but they must read clearly too.
    static std::string JudgeStart(const std::vector<Rope>& ropes, const ShapeLimits& limits);

    // Empty when the figure passes, else the first reason it does not.
    static std::string Judge(const std::vector<Rope>& ropes, const ShapeLimits& limits);

    // The ropes moved by one of the eight symmetries of the field (0 = as is).
    static std::vector<Rope> Transform(const std::vector<Rope>& ropes, int symmetry);
    // The same text for every turn or mirror image of the ropes, directions ignored.
    static std::string SymmetryKey(const std::vector<Rope>& ropes);
    // As SymmetryKey, for a start and a figure moved together.
    static std::string SymmetryKey(const std::vector<Rope>& start, const std::vector<Rope>& figure);
};

}  // namespace LevelGen
