/*
 * Builds the peg grid from a prefab, replacing any earlier grid, and keeps a handle to each peg
 * for later unblocking.
 */
#include "authoring/Points.h"

#include <stdexcept>

namespace Scripts::Generator {

void Points::Generate(int row, int col) {
    for (auto& p : all)
        if (p) engine::Destroy(p->gameObject());
    all.clear();
    engine::Transform* parent = container ? &container->transform() : nullptr;
    for (int i = 0; i < row; ++i)
        for (int j = 0; j < col; ++j) {
            engine::GameObject* go =
                pointPrefab.Instantiate(Vec3{static_cast<float>(i), static_cast<float>(j), 0}, parent);
            auto* point = go->GetComponent<GeneratorPoint>();
            if (!point) throw std::logic_error("The grid peg template has no GeneratorPoint");
            point->Initialize(i, j);
            // The handles lie row by row: peg (i, j) is at index i * col + j, so with 4 columns
            // peg (2, 1) is at 9.
            all.emplace_back(point);
        }
}

void Points::Clear() {
    for (auto& p : all)
        if (p) p->Block(false);
}

}  // namespace Scripts::Generator
