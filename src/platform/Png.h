// PNG files of pictures, for snapshots and golden images.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/RgbImage.h"

namespace zx {

// A 640 x 480 picture of palette indices in the game's colours.
RgbImage PaletteImage(const std::uint8_t* indices, std::size_t count);

// False with a message naming the file and the problem.
// With alpha, an RGBA file.
bool WritePng(const std::string& path, const RgbImage& image, std::string& error);
// The same into an open stream (standard output); name is for messages.
bool WritePng(std::FILE* file, const std::string& name, const RgbImage& image, std::string& error);
bool ReadPng(const std::string& path, RgbImage& image, std::string& error);

}  // namespace zx
