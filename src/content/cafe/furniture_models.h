// The cafe's furniture. Each piece stands on the origin and is used from its +z side.
#pragma once

#include "engine/render/mesh_builder.h"

namespace dunholt::cafe {

// Two sections side by side on each tier. The upper tier stands back, so both are in view.
inline constexpr Vec3 kShelfSize{1.72f, 1.5f, 0.9f};
inline constexpr Vec3 kSectionRoom{0.76f, 0.3f, 0.42f};
inline constexpr Vec3 kShelfTiers[] = {{0, 0.72f, 0.22f}, {0, 1.06f, -0.21f}};
void CakeShelf(MeshBuilder& m);
// The mat that a section's cakes stand on.
void SectionMat(MeshBuilder& m);

inline constexpr Vec3 kTraySize{0.62f, 0.03f, 0.46f};
void Tray(MeshBuilder& m);
inline constexpr Vec3 kTrayBenchSize{3, 0.86f, 0.66f};
void TrayBench(MeshBuilder& m);

// A glass case stands on all of its top but the end with the till.
inline constexpr Vec3 kCounterSize{3.7f, 0.86f, 0.72f};
inline constexpr float kTillX = 1.45f;
inline constexpr float kCaseWidth = 2.8f;
inline constexpr float kCaseX = -0.4f;
void ServingCounter(MeshBuilder& m);

inline constexpr Vec3 kBarSize{3.7f, 0.92f, 0.54f};
void BackBar(MeshBuilder& m);
void CoffeeMachine(MeshBuilder& m);

// With a chair on either side, this far along x.
inline constexpr float kChairOffset = 0.66f;
inline constexpr Vec3 kTableSize{1.8f, 0.8f, 0.84f};
void TableForTwo(MeshBuilder& m);

inline constexpr Vec3 kSofaSize{1.8f, 0.9f, 0.76f};
void Sofa(MeshBuilder& m);

}  // namespace dunholt::cafe
