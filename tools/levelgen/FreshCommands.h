#pragma once
// The subcommands that look at the levels beyond the packs: the daily puzzle,
// endless levels, level codes, and the sweep that checks them in bulk.
#include <cstdint>
#include <filesystem>
#include <string>

int ShowDaily(const std::string& date, int days);
int ShowEndless(const std::string& difficulty, int count, std::uint64_t seed);
int ShowCode(const std::string& level, const std::filesystem::path& maps);
int ShowDecode(const std::string& code);

struct SweepPlan {
    int easy = 3000;
    int medium = 3000;
    int hard = 3000;
    int days = 366;
    std::uint64_t seed = 1;
};
// Every level checked against the maps in dir; non-zero when any fails.
int Sweep(const std::filesystem::path& dir, const SweepPlan& plan);
