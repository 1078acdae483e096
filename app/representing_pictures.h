// The two pictures of window 260: one pedigree in the conventional and in the genetical drawing.
#pragma once

#include <cstdint>

namespace tvl {

// Images of window 260 that carry the pictures.
constexpr std::int32_t ConventionalPictureItem = 61;
constexpr std::int32_t GeneticalPictureItem = 62;

// Draws both pictures into the images of the open window 260 and shows them.
void DrawRepresentingPictures();

}  // namespace tvl
