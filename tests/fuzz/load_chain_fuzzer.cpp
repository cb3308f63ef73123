// Launches the real game on a save whose values the input has changed, and plays on what was read. A launch is slow,
// so the input is a list of edits, and only edits that the readers accept are kept: each run carries many odd values
// past them. FUZZ_KEEP names a folder in which to leave the edited save of an input that is being looked into.

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>

#include <fuzzer/FuzzedDataProvider.h>
#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/storage/files.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/scenes/scenes_controller.h"
#include "tests/fuzz/saved_records.h"
#include "tests/play/autoplayer.h"
#include "tests/play/monkey/monkey.h"
#include "tests/play/monkey/stages.h"

namespace tide {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
/// The documents of a data folder, by their paths in it.
using Save = std::map<std::string, Json>;

constexpr int kStops = 4;
constexpr int kTapsAtAStop = 5;
constexpr float kSecondsAtAStop = 2;
constexpr float kSecondsToArrive = 4;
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

/// The sound saves that edits start from, with their fields and their texts.
struct Originals {
    std::vector<Save> saves;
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
            if (RecordIn(path)) save[path] = Json::parse(*ReadFile(player.DataFolder() / path));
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

/// Changes one field, in about half of the places where it occurs or in all of them.
void Edit(Save& save, FuzzedDataProvider& input, const Originals& originals) {
    const auto& field = originals.fields[input.ConsumeIntegral<std::uint16_t>() % originals.fields.size()];
    const unsigned choice = input.ConsumeIntegral<std::uint16_t>();
    const unsigned skipped = input.ConsumeBool() ? input.ConsumeIntegral<std::uint8_t>() : 0;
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
            value = original;
        });
        if (!record.rewrite(file.second.dump())) file.second = before;
    }
}

void Write(const Save& save, const Path& folder) {
    for (const auto& [path, document] : save) {
        fs::create_directories((folder / path).parent_path());
        if (const Status written = WriteFile(folder / path, document.dump()); !written) Report(path, written.Error());
    }
}

/// Drops in at a few places, as walking there would take most of the run, and taps what is on offer.
void LookAround(Autoplayer& player, Monkey& monkey) {
    for (int stop = 0; stop < kStops; ++stop) {
        const Object* place = monkey.PickPlace();
        if (place && !IsAtSea()) player.Hero().Get<NavAgent>()->Warp(place->Position());
        player.Wait(kSecondsAtAStop);
        for (int tap = 0; tap < kTapsAtAStop; ++tap) monkey.TapSomething();
        monkey.TapAWayOut();
    }
}

/// At home, and then on a trip, the return from which runs the load chain again.
void Play(Autoplayer& player, std::uint64_t seed) {
    Monkey monkey(player, seed);
    player.Launch();
    player.Wait(1);
    LookAround(player, monkey);

    constexpr void (ScenesController::*kTrips[])() = {&ScenesController::GoToWorld, &ScenesController::GoToDungeon,
                                                      &ScenesController::GoToBattleShips};
    ScenesController& scenes = *GamePlayController::Find()->scenesController;
    Time::SetScale(1);
    (scenes.*kTrips[seed % std::size(kTrips)])();
    player.Wait(kSecondsToArrive);
    LookAround(player, monkey);
    Time::SetScale(1);
    scenes.GoToBase();
    player.Wait(kSecondsToArrive);
}

void CheckFiles(const Path& root, const std::string& dataFolder) {
    for (const std::string& path : FilesIn(root)) {
        if (!path.starts_with(dataFolder)) Report("a file outside the data folder", path);
        const SavedRecord* record = RecordIn(path);
        const std::string text = record ? *ReadFile(root / path) : "";
        if (record && !record->rewrite(text)) Report("the game wrote what it cannot read", text);
    }
}

void Run(FuzzedDataProvider input) {
    static const Originals originals;
    const std::string dataFolder = "deep/down/data/";
    const TempFolder root;
    const auto seed = input.ConsumeIntegral<std::uint16_t>();
    {
        Autoplayer player({.dataFolder = root.Path() / dataFolder, .seed = seed}, {});
        Save save = originals.saves[seed % originals.saves.size()];
        while (input.remaining_bytes() > 0) Edit(save, input, originals);
        Write(save, player.DataFolder());
        if (const char* kept = std::getenv("FUZZ_KEEP")) Write(save, kept);
        try {
            Play(player, seed);
        } catch (const Stuck& stuck) {
            Report("the game did not start", stuck.what());
        }
    }
    const TestEngine engine;
    CheckFiles(root.Path(), dataFolder);
}

}  // namespace
}  // namespace tide

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tide::Run({data, size});
    return 0;
}
