#pragma once

#include "stagecraft/compose/MapDraft.h"
#include "stagecraft/compose/PatternBook.h"
#include "stagecraft/compose/Syllabus.h"

#include <optional>
#include <string>
#include <vector>

namespace orlivane {

/// What a stage that is laid anew keeps of its last laying: the obstacles, shapes and motifs that its comment
/// names, and its colours. Where the pieces go, and the falls, are drawn again.
struct Keeping {
    /// The first line of the stage, such as "# ice, fall up: citadel on lantern".
    std::string comment;
    std::vector<std::string> features;
    /// By map: "citadel on lantern", or the shape alone where no motif shows.
    std::vector<std::string> maps;
    std::string colours;
    /// Off, the shapes and motifs are drawn anew as well, and as many maps.
    bool keepsLayout = true;

    /// Nothing if the comment is not one that the composer writes.
    static std::optional<Keeping> Of(const std::string& comment, const MapData& rules);
};

/// One try at a stage: draws its ingredients, colours, shapes and motifs, and writes it out. The weight makes
/// it easier or harder and has no say in what is drawn.
class StageDraft {
public:
    static constexpr int kLightest = 0, kHeaviest = 5;

    StageDraft(const PatternBook& patterns, const Syllabus& syllabus, int number, int weight, Random random,
               const Keeping* keep = nullptr);

    /// Nothing if what was drawn does not go together.
    std::optional<std::string> Write();

private:
    struct Map {
        MapDraft draft;
        std::string heading;
        std::string name;
    };

    void DrawColours();
    std::vector<int> DrawPanels();
    Heading DrawFall();
    const Pattern& DrawShape(int mapCount);
    std::vector<const Ingredient*> KeptIngredients() const;
    const Pattern* KeptShape() const;
    std::vector<Pattern> MotifsToTry(const std::string& shape);
    std::optional<std::vector<MapDraft::Role>> DrawRoles();
    bool AddMaps();
    bool AddMap(int mapCount, int panel, Heading fall);
    bool Dress(Map& map, const Pattern& motif);
    bool Has(std::string_view feature) const;
    std::vector<std::string> Goals() const;
    std::string Comment() const;

    const PatternBook& mPatterns;
    const Syllabus& mSyllabus;
    const int mNumber;
    const std::string_view mTwist;
    const int mWeight;
    Random mRandom;
    const Keeping* mKeep;
    const std::vector<const Ingredient*> mIngredients;
    std::string mColours;
    MapDraft::Style mStyle;
    std::vector<Map> mMaps;
};

} // namespace orlivane
