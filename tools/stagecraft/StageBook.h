#pragma once

#include "stages/Stage.h"

#include <filesystem>
#include <map>

namespace orlivane {

/// The stages of a folder, each with its text, for tools that rewrite them. A stage's text is a paragraph of
/// its file, comment and all.
class StageBook {
public:
    explicit StageBook(std::filesystem::path folder);

    /// Null if there is no such stage.
    const Stage* Find(int number) const;
    std::vector<Stage> Handmade() const;
    bool IsHandmade(int number) const;
    /// The first line of its paragraph.
    std::string FirstLineOf(int number) const;

    /// Another stage is its twin, or a neighbour has the same shape.
    bool WouldRepeat(const Stage& stage) const;

    /// Adds a composed stage, in place of any of its number.
    void Put(const std::string& text);
    /// Rewrites a line such as "moves 20".
    void Set(int number, std::string_view setting, int value);
    void Save() const;

private:
    struct Page {
        std::string text;
        Stage stage;
        bool handmade;
    };

    void Add(const std::string& text, bool handmade);

    std::filesystem::path mFolder;
    std::map<int, Page> mPages;
};

} // namespace orlivane
