/*
 * Checks what stays on disk, and what a caller gets back, when writes fail, files are damaged or
 * records grow too large. Several tests write broken text straight over a saved file and then load
 * it, to follow the fallback from the file to its previous version and then to the value the
 * caller already had.
 */
#include <csignal>
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/storage/analytics.h"
#include "engine/storage/record_file.h"
#include "engine/storage/settings.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::Pair;

std::map<std::string, std::string> FilesIn(const Path& folder) {
    std::map<std::string, std::string> files;
    // The map sorts by name, so tests can list files in a fixed order. The folder must hold
    // readable files alone, as the result of each read is taken as present.
    for (const Path& file : std::filesystem::directory_iterator(folder)) files[file.filename()] = *ReadFile(file);
    return files;
}

/// Writes as if the disk had room for only a few bytes.
Status WriteToFullDisk(const Path& path, std::string_view contents) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers the soft limit alone, since an ordinary process could not raise the hard one again.
    const rlimit tight{4, usual.rlim_max};
    // Past the limit the system sends this signal, which ends the process unless ignored; then the
    // write just fails. The limit holds for the whole process, so it is lifted before the signal's
    // handler returns.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Status status = WriteFile(path, contents);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    return status;
}

TEST(Files, AWriteThatIsCutShortKeepsTheOldFile) {
    const TempFolder folder;
    const Path path = folder.Path() / "save.json";
    ASSERT_TRUE(WriteFile(path, "old"));
    EXPECT_FALSE(WriteToFullDisk(path, "new and much longer"));
    EXPECT_FALSE(WriteFile(folder.Path() / "missing" / "save.json", "new"));
    EXPECT_THAT(FilesIn(folder.Path()), ElementsAre(Pair("save.json", "old")));
    EXPECT_FALSE(ReadFile(path, 2));
    EXPECT_FALSE(ReadFile(folder.Path()));
}

TEST(Files, DamagedFilesAreSetAsideWithoutLosingEarlierOnes) {
    TestEngine engine;
    const TempFolder folder;
    const Path path = folder.Path() / "days.json";
    std::vector<int> days = {1};
    // The first is broken JSON; the second is well formed but has a record where a number belongs.
    // Neither may leave its 2 in days.
    for (const char* damaged : {"[2,", "[2,{}]"}) {
        ASSERT_TRUE(WriteFile(path, damaged));
        EXPECT_FALSE(LoadRecord(path, days));
    }
    // The file has been moved away by now, and a missing file logs no error.
    EXPECT_FALSE(LoadRecord(path, days));
    EXPECT_THAT(days, ElementsAre(1));
    EXPECT_THAT(FilesIn(folder.Path()), ElementsAre(Pair("days.json.2.bad", "[2,{}]"), Pair("days.json.bad", "[2,")));
    EXPECT_THAT(engine.Errors(), ElementsAre(testing::HasSubstr("days.json"), testing::HasSubstr("days.json")));
}

TEST(Files, ADamagedRecordIsReadFromItsPreviousVersion) {
    TestEngine engine;
    const TempFolder folder;
    const Path path = folder.Path() / "days.json";
    ASSERT_TRUE(SaveRecord(path, std::vector<int>{1}));
    ASSERT_TRUE(SaveRecord(path, std::vector<int>{1, 2}));
    ASSERT_TRUE(WriteFile(path, "[1,2,"));
    std::vector<int> days;
    EXPECT_TRUE(LoadRecord(path, days));
    EXPECT_THAT(days, ElementsAre(1));
    EXPECT_EQ(*ReadFile(path), "[1]");
    EXPECT_EQ(*ReadFile(folder.Path() / "days.json.bad"), "[1,2,");

    // With nothing sound to recover it from, it is as good as missing.
    ASSERT_TRUE(WriteFile(path, "[3,"));
    ASSERT_TRUE(WriteFile(PreviousOf(path), "[4,"));
    days = {5};
    EXPECT_FALSE(LoadRecord(path, days));
    EXPECT_THAT(days, ElementsAre(5));
    EXPECT_FALSE(FileExists(path) || FileExists(PreviousOf(path)));
}

/// Nests as deeply, and holds as many entries, as it is made to.
struct Nest {
    std::string name;
    std::vector<Nest> inner;

    // Each step adds two levels, a record and the list that holds it.
    static Nest Deep(int levels) { return levels == 0 ? Nest{} : Nest{.inner = {Deep(levels - 1)}}; }
    static Nest Wide(size_t entries) { return {.inner = std::vector<Nest>(entries)}; }

    void Describe(Fields& fields) {
        fields("name", name);
        fields("inner", inner);
    }
};

TEST(Files, WhatTheGameWritesItCanReadBack) {
    TestEngine engine;
    const TempFolder folder;
    const Path path = folder.Path() / "nest.json";
    // Every record and list opens a level of its own.
    const Nest largest[] = {Nest::Wide(20'000), Nest::Deep(15), {.name = std::string((4 << 20) - 30, 'x')}};
    for (const Nest& nest : largest) {
        ASSERT_TRUE(SaveRecord(path, nest));
        Nest read;
        ASSERT_TRUE(LoadRecord(path, read));
        EXPECT_EQ(ToJson(read), ToJson(nest));
    }

    const Nest tooLarge[] = {Nest::Wide(20'001), Nest::Deep(16), {.name = std::string(4 << 20, 'x')}};
    for (const Nest& nest : tooLarge) {
        EXPECT_FALSE(SaveRecord(path, nest));
        Nest read;
        ASSERT_TRUE(LoadRecord(path, read));
        // A refused save leaves the file as the loop above last wrote it, so the long name must
        // stay last in that array.
        EXPECT_EQ(read.name.size(), largest[2].name.size());
    }
    EXPECT_EQ(engine.Errors().size(), 0u);
}

TEST(Files, NamesThatLeaveTheFolderAreUnsafe) {
    EXPECT_TRUE(IsSafeFileName("Iron Sword..2"));
    // The name with a zero byte is given its length, or the string would end before that byte.
    for (const std::string& name :
         std::vector<std::string>{"", "..", "../x", "/x", "a\\b", {"a\0b", 3}, std::string(300, 'a')}) {
        EXPECT_FALSE(IsSafeFileName(name)) << name;
    }
}

TEST(Settings, SurviveARestartAndFallBackWhenDamaged) {
    TestEngine engine;
    Settings::SetInt("Seen", 5);
    Settings::SetInt("Seen", 0);
    engine.Restart();
    // The fallback of 1 tells a stored 0 from a missing value.
    EXPECT_EQ(Settings::GetInt("Seen", 1), 0);

    // Damaged, they lose their last change; damaged with the version before it, they are gone.
    ASSERT_TRUE(WriteFile(engine.DataFolder() / "settings.json", "[{"));
    engine.Restart();
    EXPECT_EQ(Settings::GetInt("Seen", 1), 5);
    ASSERT_TRUE(WriteFile(engine.DataFolder() / "settings.json", "[{"));
    ASSERT_TRUE(WriteFile(engine.DataFolder() / "settings.json.prev", "[{"));
    engine.Restart();
    EXPECT_EQ(Settings::GetInt("Seen", 1), 1);
}

TEST(Analytics, AppendsALineForEachEventAcrossRuns) {
    TestEngine engine;
    Analytics::Progression(ProgressionStatus::Start, "Two\nlines");
    engine.Restart();
    Analytics::Initialize();
    Analytics::Progression(ProgressionStatus::Complete, "Raft");
    const std::string text = *ReadFile(engine.DataFolder() / "analytics.jsonl");
    // The line break in the first name must be escaped, or it would make a fifth.
    EXPECT_EQ(std::ranges::count(text, '\n'), 4);
    EXPECT_THAT(text, testing::EndsWith("\"event\":\"Complete\",\"name\":\"Raft\"}\n"));
}

}  // namespace
}  // namespace tide
