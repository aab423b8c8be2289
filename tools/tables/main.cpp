/*
 * Command-line entry that bakes message texts, stages or both into one output folder. Texts are
 * written first and stay written even if stages are then refused. An exception that gets this far
 * is printed and makes the exit code 1.
 */
#include "engine/base/FatalError.h"
#include "platform/Settings.h"
#include "stages/StageReader.h"
#include "stages/check/StageCheck.h"
#include "tables/TableWriter.h"

#include <CLI/CLI.hpp>

using namespace orlivane;

int main(int argc, char** argv) try {
    CLI::App app("Turns readable texts and stages into the enciphered tables that the game loads.");
    std::string texts;
    std::string stages;
    std::string output;
    app.add_option("--texts", texts, "A .tsv file of messages");
    app.add_option("--stages", stages, "A folder of .stages files");
    app.add_option("-o,--output", output, "The folder for the tables")->required();
    // Returns from main by itself on a bad option or a call for help.
    CLI11_PARSE(app, argc, argv);

    const TableWriter writer(output, Settings().tableKey);
    if (!texts.empty())
        writer.WriteTexts(texts);
    if (!stages.empty()) {
        const std::vector<Stage> all = ReadStageFolder(stages);
        // Every refused stage at once, so that one build shows all there is to mend.
        int refused = 0;
        for (const Stage& stage : all)
            try {
                CheckStage(stage);
            } catch (const FatalError& error) {
                fmt::print(stderr, "{}\n", error.what());
                ++refused;
            }
        // Thrown before WriteStages, so a single refused stage keeps all the stage tables as they
        // were.
        if (refused > 0)
            throw FatalError("{} stages are refused", refused);
        writer.WriteStages(all);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
