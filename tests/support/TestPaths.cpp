/*
 * Derives the project's folders from a path fixed at build time, and gives each scratch folder a
 * random name.
 */
#include "support/TestPaths.h"

#include <random>

namespace testsupport {

std::filesystem::path SourceDir() { return QUENBY_SOURCE_DIR; }
std::filesystem::path FixturesDir() { return SourceDir() / "tests" / "fixtures"; }
std::filesystem::path AssetsDir() { return SourceDir() / "assets"; }

TempDir::TempDir() {
    std::random_device rd;
    std::mt19937_64 gen(rd());
    for (;;) {
        auto p = std::filesystem::temp_directory_path() / ("quenby-test-" + std::to_string(gen()));
        // False means the folder already exists, so another number is drawn; other failures throw.
        if (std::filesystem::create_directory(p)) {
            _path = p;
            return;
        }
    }
}

TempDir::~TempDir() {
    // With an error code, a failed removal cannot throw from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

}  // namespace testsupport
