#pragma once
// quenby-save: inspects the game's save, lootbox and fresh-levels files.
#include <ostream>
#include <string>
#include <vector>

namespace savetool {

// args excludes the program name. Exit codes: 0 done, 1 a file could not be
// read (check: a file is damaged), 2 bad usage, 3 check found a file that
// only its previous copy holds.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace savetool
