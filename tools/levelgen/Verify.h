#pragma once
// Replays a stored solution with the field's rules and checks it is a shortest one.
#include <string>
#include <vector>

#include "LevelFiles.h"

// One line per problem; none when the level is sound.
std::vector<std::string> VerifyLevel(const StoredLevel& level);

// Problems between levels: the same level twice, also turned or mirrored.
std::vector<std::string> VerifyDistinct(const std::vector<StoredLevel>& levels);
