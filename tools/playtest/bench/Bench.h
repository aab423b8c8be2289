#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace orlivane {

/// What the `bench` command prints: one line of JSON, without its line break. The times are those of the wall
/// clock, so they need a machine that is otherwise idle.
std::string Bench(const std::filesystem::path& replacementTables, std::uint64_t seed);

} // namespace orlivane
