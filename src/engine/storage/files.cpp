#include "engine/storage/files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace tide {
namespace {

namespace fs = std::filesystem;

/// Leaves room for an extension and the suffixes added here within the usual limit of 255 bytes.
constexpr size_t kMaxNameBytes = 200;

Failure Describe(std::string_view action, const Path& path, std::error_code error) {
    return {fmt::format("Cannot {} {}: {}", action, path.string(), error.message())};
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

Path WithSuffix(Path path, std::string_view suffix) {
    return path += suffix;
}

/// A link, so that the file is never missing and nothing is copied. Where none can be made, there is no previous
/// version until the next write: that is no worse than before.
void KeepAsPrevious(const Path& path) {
    std::error_code error;
    // A file that was set aside has left its previous version as the latest sound one.
    if (!fs::exists(path, error)) return;
    const Path previous = PreviousOf(path);
    fs::remove(previous, error);
    fs::create_hard_link(path, previous, error);
    if (error) fs::copy_file(path, previous, error);
}

}  // namespace

bool FileExists(const Path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

Result<std::string> ReadFile(const Path& path, size_t maxBytes) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return Describe("read", path, error);
    if (size > maxBytes) return Describe("read", path, std::make_error_code(std::errc::file_too_large));

    std::string contents(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(contents.data(), static_cast<std::streamsize>(size))) return Describe("read", path, LastError());
    return contents;
}

// There is no sync to disk: saves happen in the middle of play, several a second, and a sync can take many frames.
Status WriteFile(const Path& path, std::string_view contents, Kept kept) {
    const Path draft = WithSuffix(path, ".tmp");
    std::ofstream file(draft, std::ios::binary);
    if (!file) return Describe("write", path, LastError());
    file << contents;
    file.close();

    std::error_code error = file ? std::error_code() : LastError();
    if (file && kept == Kept::Previous) KeepAsPrevious(path);
    if (file) fs::rename(draft, path, error);
    if (file && !error) return {};
    std::error_code ignored;
    fs::remove(draft, ignored);
    return Describe("write", path, error);
}

Path PreviousOf(const Path& path) {
    return WithSuffix(path, ".prev");
}

Status RestorePrevious(const Path& path) {
    const Result<std::string> text = ReadFile(PreviousOf(path));
    const Status status = text ? WriteFile(path, *text) : Failure{text.Error()};
    if (status) Log::Warning("{} was read from the version before its latest write.", path.string());
    return status;
}

Status CreateFolder(const Path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) return Describe("create", path, error);
    return {};
}

void SetAside(const Path& path, std::string_view reason) {
    Path aside = WithSuffix(path, ".bad");
    for (int number = 2; FileExists(aside); ++number) aside = WithSuffix(path, fmt::format(".{}.bad", number));
    std::error_code error;
    fs::rename(path, aside, error);
    Log::Error("{} is damaged ({}); {}", path.string(), reason,
               error ? "it could not be set aside: " + error.message() : "kept as " + aside.filename().string());
}

bool IsSafeFileName(std::string_view name) {
    const auto isForbidden = [](unsigned char byte) {
        return byte < ' ' || byte == '/' || byte == '\\' || byte == ':';
    };
    return !name.empty() && name.size() <= kMaxNameBytes && name != "." && name != ".." &&
           std::ranges::none_of(name, isForbidden);
}

}  // namespace tide
