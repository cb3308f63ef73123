#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/result.h"
#include "engine/storage/fields.h"

namespace tide {

enum class JsonForm { Compact, Indented };

/// What a file may hold: reading refuses more, and so writing does too. No save comes near either.
inline constexpr int kMaxJsonDepth = 32;  ///< Of records and lists within each other.
inline constexpr size_t kMaxListEntries = 20'000;

/// Tells the reader of designer data how to turn the name of a data asset into the asset.
///
///     DataLinks().Add<Recipe>([&](std::string_view name) { return book.Find(name); })
class DataLinks {
public:
    /// `find` returns the asset of that name, or null.
    template <class Asset, class Finder>
    DataLinks& Add(Finder find) {
        finders_.emplace_back(&typeid(Asset*), [find](std::string_view name) -> const void* {
            return static_cast<const Asset*>(find(std::string(name)));
        });
        return *this;
    }

    const void* Find(const std::type_info& pointerType, std::string_view name) const;

private:
    std::vector<std::pair<const std::type_info*, std::function<const void*(std::string_view)>>> finders_;
};

namespace detail {

/// A record or list of any type, so that the JSON library stays out of this header.
struct Root {
    template <class T>
    explicit Root(T* root)
        : value(root), visit([](Fields& fields, void* erased) { fields.Visit(*static_cast<T*>(erased)); }) {}

    void* value;
    void (*visit)(Fields&, void*);
};

/// Tells in `excess`, when it is given, why reading would refuse the text.
std::string WriteRoot(Root root, JsonForm form, std::string* excess = nullptr);
Status ReadSaved(std::string_view text, Root root, std::vector<std::string>* notes);
Status ReadDesigned(std::string_view text, Root root, const DataLinks& links);
Status ReadDesignedFile(std::string_view fileName, Root root, const DataLinks& links);

}  // namespace detail

/// The record as JSON, with its keys in the order of `Describe`.
template <class Record>
std::string ToJson(const Record& record, JsonForm form = JsonForm::Compact) {
    // Writing changes nothing, but shares `Describe` with reading.
    return detail::WriteRoot(detail::Root(const_cast<Record*>(&record)), form);
}

/// As `ToJson`, for a file: fails when the text would be longer, or hold a longer list or deeper records, than
/// reading accepts.
template <class Record>
Result<std::string> ToFileJson(const Record& record, JsonForm form = JsonForm::Compact) {
    std::string excess;
    std::string text = detail::WriteRoot(detail::Root(const_cast<Record*>(&record)), form, &excess);
    if (!excess.empty()) return Failure{std::move(excess)};
    return text;
}

/// Overwrites `record` in place from a save or a server's reply. Fields that the text does not mention are kept and
/// unknown keys are ignored. Bad JSON or a wrong shape fails and leaves `record` untouched. A number out of its
/// field's bounds is held to them, and an unknown kind leaves its field as it was; each such mend is described in
/// `notes`, or logged as a warning when there are none.
template <class Record>
Status FromJson(std::string_view text, Record& record, std::vector<std::string>* notes = nullptr) {
    return detail::ReadSaved(text, detail::Root(&record), notes);
}

/// Reads "assets/data/" + `fileName` into a record or a `vector` of records. Designer data is read strictly: an
/// unknown key, member name or asset name fails with the file and the entry. It may hold `//` comments.
template <class Record>
Status LoadData(std::string_view fileName, Record& record, const DataLinks& links = {}) {
    return detail::ReadDesignedFile(fileName, detail::Root(&record), links);
}

/// As `LoadData`, from text.
template <class Record>
Status ParseData(std::string_view text, Record& record, const DataLinks& links = {}) {
    return detail::ReadDesigned(text, detail::Root(&record), links);
}

}  // namespace tide
