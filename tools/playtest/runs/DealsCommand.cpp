/*
 * Makes sure that every stage of the range exists before any is dealt, then hands the list to
 * DealStages and turns its reports into JSON. Failure is raised only when all the reports are in,
 * so a stage with a fault does not cost the lines of the others.
 */
#include "playtest/runs/DealsCommand.h"

#include "core/tables/Tables.h"
#include "engine/base/FatalError.h"
#include "playtest/runs/Deals.h"

#include <fmt/ranges.h>

#include <ostream>

namespace orlivane {

void CheckDeals(Resources& resources, Tables& tables, const DealsOptions& options, std::ostream& results) {
    if (options.first > options.last)
        throw FatalError("there are no stages from {} to {}", options.first, options.last);
    std::vector<DealtStage> stages;
    for (int number = options.first; number <= options.last; ++number) {
        if (!tables.Stages().Get(number))
            throw FatalError("there is no stage {}", number);
        stages.push_back({.number = number});
    }

    int lacking = 0;
    std::string fault;
    DealStages(resources, tables, stages, {options.seed, options.seeds}, options.jobs,
               [&](std::size_t index, const DealResult& result) {
                   // Keeps the first fault only. A stage with a fault comes with an empty
                   // withoutMove, so it returns below and is not counted as lacking.
                   if (fault.empty())
                       fault = result.fault;
                   if (result.withoutMove.empty())
                       return;
                   ++lacking;
                   results << fmt::format(R"({{"stage":{},"deals":{},"without_move":{},"seeds":[{}]}})",
                                          stages[index].number, options.seeds, result.withoutMove.size(),
                                          fmt::join(result.withoutMove, ","))
                           << std::endl;
               });
    // A fault goes before the count, since the count leaves out a stage that was not dealt.
    if (!fault.empty())
        throw FatalError("{}", fault);
    if (lacking > 0)
        throw FatalError("{} of {} stages have a deal without a move", lacking, stages.size());
}

} // namespace orlivane
