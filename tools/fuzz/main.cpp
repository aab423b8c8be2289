#include "fuzz/Target.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <cstring>
#include <unistd.h>

using namespace orlivane;

namespace {

constexpr unsigned kHangSeconds = 120;

const std::map<std::string, std::unique_ptr<Target> (*)()> kTargets{
    {"tables", MakeTableTarget}, {"saved-games", MakeSavedGameTarget}, {"server", MakeServerTarget},
    {"push", MakePushTarget},    {"store", MakeStoreTarget},
};

/// Made before each input, since a signal handler can do no more than write it. It has no destructor,
/// because a sanitizer's leak check may abort after those have run.
std::array<char, 100> sRepeatHint{};

void OnCrashOrHang(int /*signal*/) {
    [[maybe_unused]] const auto written =
        write(STDERR_FILENO, sRepeatHint.data(), std::strlen(sRepeatHint.data()));
    _exit(1);
}

struct Campaign {
    std::string reader;
    std::uint64_t seed = 1;
    std::uint64_t inputs = 1000;
    double minutes = 0;
};

/// Each input has a seed of its own, so that one can be repeated without those before it.
void Run(const Campaign& campaign) {
    const std::unique_ptr<Target> target = kTargets.at(campaign.reader)();
    const auto now = std::chrono::steady_clock::now;
    const auto end = now() + std::chrono::duration<double>(campaign.minutes * 60);
    std::uint64_t tried = 0;
    std::uint64_t taken = 0;
    for (; campaign.minutes > 0 ? now() < end : tried < campaign.inputs; ++tried) {
        const std::uint64_t seed = campaign.seed + tried;
        *fmt::format_to(sRepeatHint.data(), "repeat with: fuzz {} --seed {} --inputs 1\n", campaign.reader,
                        seed) = '\0';
        alarm(kHangSeconds);
        Mutator mutator(seed);
        taken += target->Try(mutator) ? 1 : 0;
    }
    alarm(0);
    fmt::print("{{\"reader\":\"{}\",\"inputs\":{},\"taken\":{}}}\n", campaign.reader, tried, taken);
}

} // namespace

// The sanitizers would otherwise end the program without a signal. Their runtimes look these names up, so
// they must be spelled as reserved.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "abort_on_error=1:max_allocation_size_mb=256";
}

extern "C" const char* __ubsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "abort_on_error=1:print_stacktrace=1";
}

int main(int argc, char** argv) try {
    CLI::App app("Feeds spoilt input to a reader, until it crashes, hangs or breaks a promise.");
    Campaign campaign;
    app.add_option("reader", campaign.reader)->required()->check(CLI::IsMember(kTargets));
    app.add_option("--seed", campaign.seed, "That of the first input")->capture_default_str();
    app.add_option("--inputs", campaign.inputs, "How many to try")->capture_default_str();
    app.add_option("--minutes", campaign.minutes, "How long to go on, in place of --inputs");
    CLI11_PARSE(app, argc, argv);

    std::signal(SIGABRT, OnCrashOrHang);
    std::signal(SIGALRM, OnCrashOrHang);
#ifndef __SANITIZE_ADDRESS__
    std::signal(SIGSEGV, OnCrashOrHang);
#endif
    Run(campaign);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n{}", error.what(), sRepeatHint.data());
    return 1;
}
