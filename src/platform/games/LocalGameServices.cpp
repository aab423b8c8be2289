/*
 * Keeps a player's progress, scores and saved games as files in one folder. Requests that take a
 * callback are queued in mCompletions and answered when Step runs them; reports act at once. The
 * order is Activate, Authenticate, a Step, and then the rest, since reports and saved games depend
 * on mSignedIn. While signed in, mRecord is the working copy of the player's record file: SignIn
 * loads it, a report that raises a value writes it back, and Standings sets it beside the other
 * players' files.
 */
#include "platform/games/LocalGameServices.h"

#include "platform/Json.h"
#include "platform/device/Links.h"
#include "platform/store/PlayerFiles.h"

namespace orlivane {
namespace {

namespace fs = std::filesystem;
using enum SavedGameStatus;

constexpr std::string_view kGame = ".save";
constexpr std::string_view kInfo = ".info";
constexpr std::string_view kRecord = ".record";
constexpr int kComplete = 100;

template <class Number>
std::map<std::string, Number> NumbersOf(const Json& object) {
    std::map<std::string, Number> numbers;
    // Entries of another type are dropped one by one, so a percent stored as 50.5 is lost but its
    // neighbours still count.
    for (const auto& entry : object.items())
        if (entry.value().is_number_integer())
            numbers[entry.key()] = entry.value().get<Number>();
    return numbers;
}

PlayerRecord ReadRecord(const fs::path& file) {
    // A file that can't be read is parsed as empty text, and a failed parse becomes a null value,
    // so neither is reported to the caller.
    const Json json = ParseJsonObject(ReadPlayerFile(file).value_or("")).value_or(Json());
    return {TextOf(FieldOf(json, "player")), NumbersOf<int>(FieldOf(json, "percents")),
            NumbersOf<std::int64_t>(FieldOf(json, "scores"))};
}

template <class Number>
Number NumberAt(const std::map<std::string, Number>& numbers, const std::string& key) {
    const auto found = numbers.find(key);
    return found == numbers.end() ? 0 : found->second;
}

/// Keeps the higher of the two; true if that is the new one.
template <class Number>
bool Raise(Number& best, Number value) {
    // exchange returns the old best, which is what tells whether the value is new. With a best of
    // 40, 60 is stored and gives true; a second 60 gives false, which spares the callers a write.
    return std::exchange(best, std::max(best, value)) < value;
}

} // namespace

LocalGameServices::LocalGameServices(fs::path folder, std::string playerId)
    : mFolder(std::move(folder)), mRecord{.player = std::move(playerId)} {}

void LocalGameServices::Authenticate(std::function<void(bool)> done) {
    mCompletions.Add([this, done = std::move(done)] {
        // Checked when the step runs, not at the call, so an Activate that comes between the two
        // still counts. A player who is already signed in gets true without the record being read
        // again.
        if (!mSignedIn && mActive && !mRecord.player.empty())
            SignIn();
        done(mSignedIn);
    });
}

void LocalGameServices::SignIn() {
    PlayerRecord stored = ReadRecord(FileOf(mRecord.player, kRecord));
    // The file may be absent or name somebody else; the id given to the constructor wins, as the
    // file's own name is made from it.
    stored.player = mRecord.player;
    mRecord = std::move(stored);
    mSignedIn = true;
}

void LocalGameServices::ReportProgress(const std::string& achievement, double percent) {
    // The cast drops the fraction, so 99.9 is kept as 99 and doesn't unlock. A new entry starts at
    // 0, so a first report of 0 writes nothing.
    if (mSignedIn && Raise(mRecord.percents[achievement], static_cast<int>(percent)))
        WriteRecord();
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& leaderboard) {
    if (mSignedIn && Raise(mRecord.scores[leaderboard], score))
        WriteRecord();
}

/// Another machine that shares the folder may have raised the record since it was read, and the higher of
/// each value is kept.
void LocalGameServices::WriteRecord() {
    const PlayerRecord stored = ReadRecord(FileOf(mRecord.player, kRecord));
    for (const auto& [achievement, percent] : stored.percents)
        Raise(mRecord.percents[achievement], percent);
    for (const auto& [leaderboard, score] : stored.scores)
        Raise(mRecord.scores[leaderboard], score);
    ReplacePlayerFile(
        FileOf(mRecord.player, kRecord),
        WriteJson({{"player", mRecord.player}, {"percents", mRecord.percents}, {"scores", mRecord.scores}}));
}

bool LocalGameServices::IsUnlocked(const std::string& achievement) const {
    return NumberAt(mRecord.percents, achievement) >= kComplete;
}

std::vector<Standing> LocalGameServices::Standings(const std::string& leaderboard) const {
    std::vector<Standing> standings{{mRecord.player, NumberAt(mRecord.scores, leaderboard)}};
    for (const fs::path& file : ListPlayerFiles(mFolder, kRecord)) {
        const PlayerRecord other = ReadRecord(file);
        // The player's own file is passed over, because their entry was already made from memory.
        if (other.player != mRecord.player && other.scores.contains(leaderboard))
            standings.push_back({other.player, other.scores.at(leaderboard)});
    }
    // The sort is stable and the player was put in first, so they lead a tie: 50 against others
    // with 80 and 50 comes second.
    std::ranges::stable_sort(standings, std::greater{}, &Standing::score);
    return standings;
}

void LocalGameServices::OpenSavedGame(const std::string& /*name*/, StatusHandler done) {
    mCompletions.Add([this, done = std::move(done)] {
        if (!mSignedIn)
            return done(AuthenticationError);
        std::error_code error;
        fs::create_directories(mFolder, error);
        done(error ? InternalError : Success);
    });
}

void LocalGameServices::ReadSavedGame(const std::string& name, DataHandler done) {
    // The path is made now, since `name` is only a reference and may be gone by the step that
    // reads.
    mCompletions.Add([this, file = FileOf(name, kGame), done = std::move(done)] {
        if (!mSignedIn)
            return done(AuthenticationError, {});
        std::error_code error;
        // None yet; a link in its place is not followed, and reads as a failure.
        if (fs::symlink_status(file, error).type() == fs::file_type::not_found)
            return done(Success, {});
        const auto bytes = ReadPlayerFile(file);
        done(bytes ? Success : InternalError, bytes.value_or(""));
    });
}

void LocalGameServices::CommitSavedGame(const std::string& name, SavedGameUpdate update, StatusHandler done) {
    mCompletions.Add(
        [this, name, update = std::move(update), done = std::move(done)] { done(Commit(name, update)); });
}

SavedGameStatus LocalGameServices::Commit(const std::string& name, const SavedGameUpdate& update) const {
    if (!mSignedIn)
        return AuthenticationError;
    if (!ReplacePlayerFile(FileOf(name, kGame), update.bytes))
        return InternalError;
    // The result is not checked: once the game's bytes are stored the commit is a success, with or
    // without its description.
    ReplacePlayerFile(FileOf(name, kInfo), WriteJson({{"description", update.description},
                                                      {"playedSeconds", update.playedSeconds}}));
    return Success;
}

fs::path LocalGameServices::FileOf(std::string_view name, std::string_view extension) const {
    // With its dots and slashes encoded, no name leads out of the folder.
    return mFolder / PercentEncode(name, "-_").append(extension);
}

} // namespace orlivane
