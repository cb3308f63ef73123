// Gives the real game a save whose files the input has changed, removed or damaged, and runs the load chain over it.
// The game is launched once, and each run then places the copy of the controller that a return home places, on the
// island that is already built: building the island anew would take most of the run. Before that the sound save is
// loaded the same way, so that no run inherits the values of the one before. Now and then a run launches the game on
// its save instead, for what only a launch reads. FUZZ_KEEP names a folder in which to leave the edited save of an
// input that is being looked into.

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>

#include <fuzzer/FuzzedDataProvider.h>
#include <nlohmann/json.hpp>

#include "content/prefabs/controller/controller.h"
#include "engine/scene/prefab.h"
#include "engine/storage/files.h"
#include "game/core/controller/game_play_controller.h"
#include "tests/fuzz/saved_records.h"
#include "tests/play/autoplayer.h"
#include "tests/play/monkey/stages.h"

namespace tide {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
/// The documents of a data folder, by their paths in it.
using Save = std::map<std::string, Json>;
/// The files of a data folder as they are written, by their paths in it.
using Texts = std::map<std::string, std::string>;

constexpr std::string_view kDataFolder = "deep/down/data/";
constexpr std::string_view kHome = "GameScene";
/// Of the input's steps, out of 256, that remove or damage a file rather than change a value in it.
constexpr int kSpoilingSteps = 24;
/// One run in this many launches the game on its save.
constexpr int kRunsPerLaunch = 256;
/// From the ends inward, so that a number that is refused gives way to the next, down to the field's own bound.
constexpr double kLargeNumbers[] = {3e38, INT_MAX, 1e9, 1e8, 1e7, 1e6, 1e5, 1000, 100, 35, 16, 8, 3, 2, 1, 0};

std::vector<std::string> FilesIn(const Path& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder));
    }
    return {files.begin(), files.end()};
}

/// Calls `visit` with every value below `value`, and the key that it or its list stands under.
void Walk(Json& value, const std::string& key, const std::function<void(const std::string&, Json&)>& visit) {
    visit(key, value);
    if (value.is_array()) {
        for (Json& entry : value) Walk(entry, key + "[]", visit);
    } else if (value.is_object()) {
        for (auto& [name, field] : value.items()) Walk(field, name, visit);
    }
}

/// What a run does to its files beyond changing their values. The last thing done to a file holds.
struct Spoils {
    std::set<std::string> removed;
    std::map<std::string, std::string> damaged;  ///< By their texts, which their readers refuse.

    void Remove(const std::string& path) {
        damaged.erase(path);
        removed.insert(path);
    }
    void Damage(const std::string& path, std::string text) {
        removed.erase(path);
        damaged[path] = std::move(text);
    }
};

/// The texts that a run gives its files.
Texts TextsOf(const Save& save, const Spoils& spoils = {}) {
    Texts texts;
    for (const auto& [path, document] : save) {
        if (spoils.removed.contains(path)) continue;
        const auto damaged = spoils.damaged.find(path);
        texts[path] = damaged == spoils.damaged.end() ? document.dump() : damaged->second;
    }
    return texts;
}

/// The sound saves that edits start from, with their fields and their texts.
struct Originals {
    std::vector<Save> saves;
    std::vector<Texts> savedTexts;
    std::vector<std::pair<const SavedRecord*, std::string>> fields;
    std::vector<std::string> texts;

    Originals() {
        std::set<std::pair<const SavedRecord*, std::string>> allFields, numberFields;
        std::set<std::string> allTexts;
        for (int stage = 0; stage < kStageCount; ++stage) {
            for (auto& [path, document] : saves.emplace_back(Played(stage))) {
                Walk(document, "", [&, record = RecordIn(path)](const std::string& key, Json& value) {
                    allFields.emplace(record, key);
                    if (value.is_number()) numberFields.emplace(record, key);
                    if (value.is_string()) allTexts.insert(value.get<std::string>());
                });
            }
        }
        for (const Save& save : saves) savedTexts.push_back(TextsOf(save));
        fields.assign(allFields.begin(), allFields.end());
        // Most edits go to numbers: an emptied list or record takes all the odd values in it away.
        for (int more = 0; more < 3; ++more) fields.insert(fields.end(), numberFields.begin(), numberFields.end());
        texts.assign(allTexts.begin(), allTexts.end());
    }

    static Save Played(int stage) {
        Autoplayer player({}, {});
        WriteStage(stage);
        player.Launch();
        player.Wait(1);
        player.Quit();
        Save save{{"DailyRewardData.json", {{"lastClaimDate", "2030-05-30T09:00:00Z"}, {"claimedDays", {1, 2}}}}};
        for (const std::string& path : FilesIn(player.DataFolder())) {
            // A version kept from before a file's latest write is read only when the file itself is damaged.
            if (RecordIn(path) && path.ends_with(".json"))
                save[path] = Json::parse(*ReadFile(player.DataFolder() / path));
        }
        return save;
    }
};

/// What to try in place of `value`, in order of liking.
std::vector<Json> Replacements(const Json& value, unsigned choice, const Originals& originals) {
    const unsigned kind = choice % 4, which = choice / 4;
    if (value.is_boolean()) return {!value.get<bool>()};
    if (value.is_string()) {
        const std::string odd[] = {"",
                                   "../../../escaped",
                                   "/",
                                   "{} %s%n",
                                   std::string(5000, 'W'),
                                   "0001-01-01T00:00:00Z",
                                   "9999-12-31T23:59:59.9999999Z"};
        return {kind == 0 ? originals.texts[which % originals.texts.size()] : odd[which % std::size(odd)]};
    }
    if (value.is_number()) {
        if (kind == 0) return {static_cast<int>(which % 40) - 2};
        if (kind == 1) return {which % 2 == 0 ? 0 : 1e-38, 0, 1};
        std::vector<Json> numbers;
        if (kind == 2) numbers = {-3e38, INT_MIN};
        for (const double number : kLargeNumbers) numbers.emplace_back(kind == 2 ? -number : number);
        return numbers;
    }
    if (value.is_object()) return {kind == 0 ? Json() : Json::object()};
    if (!value.is_array() || value.empty()) return {Json::array({Json::object()}), Json::array({INT_MAX, INT_MIN})};
    if (kind == 0) return {Json::array()};
    Json list = value;
    if (kind == 1) list.erase(which % list.size());
    if (kind > 1 && list.size() < 100) list.insert(list.end(), kind == 2 ? 1 : 20, value[which % value.size()]);
    return {list};
}

/// Changes one field, in about half of the places where it occurs or in all of them. A document that its reader
/// refuses after that may be kept as a damaged file.
void Edit(Save& save, Spoils& spoils, FuzzedDataProvider& input, const Originals& originals) {
    const auto& field = originals.fields[input.ConsumeIntegral<std::uint16_t>() % originals.fields.size()];
    const unsigned choice = input.ConsumeIntegral<std::uint16_t>();
    const unsigned skipped = input.ConsumeBool() ? input.ConsumeIntegral<std::uint8_t>() : 0;
    const bool keepsRefused = input.ConsumeIntegral<std::uint8_t>() < kSpoilingSteps;
    const SavedRecord& record = *field.first;
    unsigned place = 0;
    for (auto& file : save) {
        if (RecordIn(file.first) != &record) continue;
        // A replacement is tried once, alone in its document, and then serves for the field's other places too.
        std::optional<std::size_t> accepted;
        const Json before = file.second;
        Walk(file.second, "", [&](const std::string& key, Json& value) {
            if (key != field.second || (skipped >> (place++ % 8) & 1)) return;
            const Json original = value;
            const std::vector<Json> replacements = Replacements(original, choice, originals);
            for (std::size_t index = accepted.value_or(0); index < replacements.size(); ++index) {
                value = replacements[index];
                if (!accepted && !record.rewrite(file.second.dump())) continue;
                accepted = index;
                return;
            }
            if (keepsRefused) return;
            value = original;
        });
        if (record.rewrite(file.second.dump())) continue;
        if (keepsRefused) spoils.Damage(file.first, file.second.dump());
        file.second = before;
    }
}

/// Removes a file, or cuts it short, which leaves no document that reads.
void Spoil(const Save& save, Spoils& spoils, FuzzedDataProvider& input) {
    const auto file = std::next(save.begin(), input.ConsumeIntegralInRange<std::size_t>(0, save.size() - 1));
    const std::string text = file->second.dump();
    if (input.ConsumeBool()) {
        spoils.Remove(file->first);
    } else {
        spoils.Damage(file->first, text.substr(0, input.ConsumeIntegral<std::uint16_t>() % text.size()));
    }
}

void Write(const Texts& texts, const Path& folder) {
    for (const auto& [path, text] : texts) {
        fs::create_directories((folder / path).parent_path());
        if (const Status written = WriteFile(folder / path, text); !written) Report(path, written.Error());
    }
}

void Clear(const Path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
}

/// Runs the load chain of a return home, on the island that is there.
void ReturnHome(Autoplayer& player) {
    {
        const Wiring wiring;
        PlaceGameController(LoadChain::OnEveryLoad);
    }
    player.RunFrames(1);
}

/// Whether the load chain reads the file. The quests and the trips read theirs at launch, and the daily rewards when
/// their window opens.
bool IsInChain(std::string_view path) {
    return path.starts_with("Saves/") && path != "Saves/questData.json" && path != "Saves/levelsTimer.json";
}

/// Whether the chain writes the file from the defaults when it is missing. A purchase writes the armor store's and the
/// older bridges' first, and the first ship does the fleet's.
bool IsWrittenWhenMissing(std::string_view path) {
    return IsInChain(path) && path != "Saves/armorData.json" && path != "Saves/bridgesData.json" &&
           path != "Saves/shipsData.json";
}

/// A launch may begin the tutorial, which deletes every save; a return home never does.
void CheckFiles(const Path& root, const Texts& given, const Spoils& spoils, bool launched) {
    const Path data = root / kDataFolder;
    for (const std::string& path : FilesIn(root)) {
        if (!path.starts_with(kDataFolder)) Report("a file outside the data folder", path);
    }
    for (const std::string& path : FilesIn(data)) {
        const SavedRecord* record = RecordIn(path);
        if (!record || !path.ends_with(".json") || !path.starts_with("Saves/")) continue;
        const std::string text = *ReadFile(data / path);
        // What the game left as it was given need not read.
        const auto original = given.find(path);
        const bool untouched = original != given.end() && original->second == text;
        if (!untouched && !record->rewrite(text)) Report("the game wrote what it cannot read", path + "\n" + text);
    }
    for (const auto& [path, text] : spoils.damaged) {
        if (!IsInChain(path)) continue;
        const Result<std::string> aside = ReadFile(data / (path + ".bad"));
        if (!aside || *aside != text) Report("a damaged file was not set aside", path);
        const Result<std::string> left = ReadFile(data / path);
        if (left && *left == text) Report("a damaged file was left in place", path);
    }
    if (launched) return;
    for (const std::string& path : spoils.removed) {
        if (IsWrittenWhenMissing(path) && !FileExists(data / path)) Report("a missing file was not written", path);
    }
    for (const auto& [path, text] : spoils.damaged) {
        if (IsWrittenWhenMissing(path) && !FileExists(data / path)) Report("a damaged file was not replaced", path);
    }
}

void Run(FuzzedDataProvider input) {
    static const Originals originals;
    static const TempFolder root;
    static Autoplayer player({.dataFolder = root.Path() / kDataFolder}, {});
    const auto seed = input.ConsumeIntegral<std::uint16_t>();
    const std::size_t stage = seed % originals.saves.size();
    Save save = originals.saves[stage];
    Spoils spoils;
    while (input.remaining_bytes() > 0) {
        if (input.ConsumeIntegral<std::uint8_t>() < kSpoilingSteps) {
            Spoil(save, spoils, input);
        } else {
            Edit(save, spoils, input, originals);
        }
    }
    const Texts texts = TextsOf(save, spoils);
    const bool launches = seed / originals.saves.size() % kRunsPerLaunch == 0;
    try {
        if (!launches) {
            // Read the same way, the sound save leaves the records as they would be at its launch.
            Clear(player.DataFolder());
            Write(originals.savedTexts[stage], player.DataFolder());
            if (GamePlayController::Find()) {
                ReturnHome(player);
            } else {
                player.Launch(kHome);
            }
        } else {
            // Its clean exit would write over the save.
            player.Quit();
        }
        Clear(player.DataFolder());
        Write(texts, player.DataFolder());
        if (const char* kept = std::getenv("FUZZ_KEEP")) Write(texts, kept);
        if (launches) {
            player.Launch(kHome);
        } else {
            ReturnHome(player);
        }
    } catch (const Stuck& stuck) {
        Report("the game did not start", stuck.what());
    }
    CheckFiles(root.Path(), texts, spoils, launches);
}

}  // namespace
}  // namespace tide

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tide::Run({data, size});
    return 0;
}
