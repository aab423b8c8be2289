/*
 * Checks that damaged progress neither stops the game nor turns into other progress. Half the
 * tries put spoilt values into the stores of a CoreRun, then start the core and make a few calls
 * that change progress. The other half damage the bytes of a save file and read it through
 * SaveFile and KeyValueStore, without a core. In both, a value may be lost, but one that was
 * tampered with must not be read as something else.
 */
#include "engine/base/Files.h"
#include "fuzz/CoreRun.h"
#include "fuzz/Target.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/SaveFile.h"

namespace orlivane {

namespace {

struct Value {
    const char* key;
    const char* text;
};

constexpr Value kCheckedValues[]{
    {"iClearLevel", "12"},  {"iCoin", "740"},         {"StarCount", "17"},
    {"iAdTime", "1700000"}, {"iItemNum_0", "3"},      {"miStarNum_1", "2"},
    {"BgmMute", "True"},    {"isAutoLogin", "False"}, {"AttendTime", "638775504000000000"},
};
constexpr Value kPlainValues[]{
    {"FirstInstall", "20250101"},
    {"NoAds", "False"},
    {"ConfigTime", "638775504000000000"},
    {"bannerUID", "7"},
    {"CSName", "AB12CD"},
    {"bannerImage", "iVBORw0KGgoAAAAN"},
    {"androidUrl", "https://example.org/"},
};

/// Enough for the file to have several pages.
constexpr int kValuesInFile = 150;

std::string SampleFile() {
    const TempFolder folder;
    {
        SaveFile file(folder.Path() / "sample");
        KeyValueStore store(file, "key");
        for (int number = 0; number < kValuesInFile; ++number)
            store.SetInt(std::to_string(number), number);
    }
    return ReadFile(folder.Path() / "sample");
}

/// The same file as another tool may leave it, with a rollback journal in place of the write-ahead log: the
/// header's versions to write and to read it, bytes 18 and 19, say which.
std::string WithRollbackJournal(std::string file) {
    return file.replace(18, 2, "\x01\x01");
}

/// A start of the game over spoilt values, or a save file with spoilt bytes.
class StoreTarget final : public Target {
public:
    bool Try(Mutator& mutator) override { return mutator.OneIn(2) ? TryValues(mutator) : TryFile(mutator); }

private:
    bool TryValues(Mutator& mutator) {
        CoreRun run(mAssets);
        KeyValueStore& plain = run.platform.Plain();
        KeyValueStore& checked = run.platform.Checked();
        for (const auto& [key, text] : kPlainValues)
            plain.SetString(key, mutator.OneIn(2) ? mutator.Spoil(text) : text);
        // These go in through the checked store itself, so a spoilt text is accepted there and the
        // core has to cope with it. Only a quarter are spoilt, which lets many starts get further.
        for (const auto& [key, text] : kCheckedValues)
            checked.SetString(key, mutator.OneIn(4) ? mutator.Spoil(text) : text);

        const char* edited = mutator.Pick(kCheckedValues).key;
        const std::string original = checked.GetString(edited);
        // Changes the stored form of a checked value through the plain store, bypassing the
        // checked one.
        plain.SetString(edited, mutator.Spoil(plain.GetString(edited)));
        // A result other than the fallback means that the value was accepted. That is allowed only
        // if it is still the original, which can happen because a spoiling may leave the text as
        // it was.
        const bool taken = checked.GetString(edited, "default") != "default";
        Require(!taken || checked.GetString(edited) == original, "an edited value reads as the default");

        GameCore& core = run.Start();
        core.InitLogIn();
        core.CheckAttend();
        core.AddCoin(Constant::RewardCoin);
        core.PayForStarBox();
        // These limits must hold whatever was read, and also after coins were added and a star box
        // was paid for.
        Require(core.iClearLevel() <= Constant::MaxStage && core.iCoin() >= 0 && core.StarBoxCount() >= 0,
                "the progress is within its limits");
        Require(core.AttendTime().Day() == run.device.now.Day(), "the day counts as attended");
        return taken;
    }

    bool TryFile(Mutator& mutator) const {
        const TempFolder folder;
        const std::filesystem::path path = folder.Path() / "progress.db";
        const std::string& sample = mutator.Pick(mSampleFiles);
        // Mostly dented, since inserting or erasing bytes would shift all that follows in a format
        // of fixed places.
        WriteFile(path, mutator.OneIn(4) ? mutator.Spoil(sample) : mutator.Dent(sample));
        const std::string key = std::to_string(mutator.Below(kValuesInFile));
        {
            SaveFile file(path);
            KeyValueStore store(file, "key");
            // The fallback is the right number itself, so a lost value passes and only a wrong one
            // fails. Key 42 may give 42 because it survived or because it is gone, but 43 breaks
            // the promise.
            for (int number = 0; number < kValuesInFile; ++number)
                Require(store.GetInt(std::to_string(number), number) == number, "no value reads as another");
            store.SetString(key, "new");
        }
        // The first store and file are closed by now, so this reads what reached the disk, even if
        // the damaged file had to be given up.
        SaveFile reopened(path);
        Require(KeyValueStore(reopened, "key").GetString(key) == "new", "later progress is saved");
        // A file of this name appears when the damaged one was set aside, which counts as refused.
        return !exists(folder.Path() / "progress.db.unreadable-1");
    }

    CoreRun::Assets mAssets;
    const std::string mSampleFiles[2] = {SampleFile(), WithRollbackJournal(SampleFile())};
};

} // namespace

std::unique_ptr<Target> MakeStoreTarget() {
    return std::make_unique<StoreTarget>();
}

} // namespace orlivane
