#pragma once
// Contact sheet of a pack: each level's starting ropes beside its figure, numbered.
#include <filesystem>
#include <string>
#include <vector>

#include "LevelFiles.h"

struct SheetNote {
    int moves = -1;
    double score = 0.0;
};

Status RenderSheet(const std::string& title, const std::vector<StoredLevel>& levels, const std::vector<SheetNote>& notes,
                   const std::filesystem::path& file);
