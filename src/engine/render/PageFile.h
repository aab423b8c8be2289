#pragma once

#include "engine/render/Picture.h"

#include <filesystem>

/// An atlas page on disk: bands of rows from the top, each a Zstandard frame of an Image's bytes. It loads
/// several times as fast as a PNG, and with no second copy of the whole page in memory.
namespace orlivane::page_file {

void Write(const std::filesystem::path& file, const Image& page);
/// A FatalError if the file is damaged, or is not of that size.
void Read(const std::filesystem::path& file, int width, int height, const Picture::BandSink& sink);

} // namespace orlivane::page_file
