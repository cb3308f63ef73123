/*
 * Turns JSON text into the fields of a caller's record, leniently for saves and strictly for
 * designer data. The text passes a size limit and a scan of its syntax and depth, and is then
 * parsed into a tree that is walked twice beside the record: once to find faults, and again to
 * store the values if there were none. A null `links` marks a save all the way through: it decides
 * whether comments are accepted, whether unknown keys and numbers out of bounds fail, and whether
 * kinds are numbers or names. Mends are handed out once the whole read has succeeded.
 */
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <span>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/designed_data.h"
#include "engine/storage/files.h"
#include "engine/storage/record.h"

namespace tide {
namespace {

using Json = nlohmann::json;

/// Walks parsed JSON alongside a record's fields, and remembers the first thing that does not fit.
class Reader final : public Fields {
public:
    /// `links` is given for designer data, and null for saves.
    Reader(const Json& document, const DataLinks* links, std::vector<std::string>* notes)
        : Fields(Pass::Check, links != nullptr), links_(links), notes_(notes) {
        // The root step stays at the bottom of the path, so `json()` has a value to return. Steps
        // point into `document`, which must outlive the Reader.
        path_.push_back({.json = &document});
    }

    // The first walk goes on after a fault, and its outcome is looked at when it is over. The
    // second sees the same document and root, so its outcome is not tested again. The overrides
    // below assign in either pass.
    Status Read(detail::Root root) {
        root.visit(*this, root.value);
        if (!error_.empty()) return Failure{error_};
        pass_ = Pass::Apply;
        root.visit(*this, root.value);
        return {};
    }

private:
    /// One step of the way from the root of the document to the value in hand.
    struct Step {
        const Json* json;
        std::string_view key = {};  ///< Empty for an entry of a list.
        size_t index = 0;
        std::string_view title = {};  ///< The record's first text, which is usually its name.
        std::vector<std::string> knownKeys = {};
    };

    const Json& json() const { return *path_.back().json; }

    bool BeginRecord() override { return Expect(json().is_object(), "a record"); }

    bool EnterField(std::string_view key) override {
        const auto field = json().find(key);
        if (field == json().end()) return false;
        // A described key that is absent need not be noted, as `EndRecord` goes through the keys
        // that are present.
        if (designerData_) path_.back().knownKeys.emplace_back(key);
        // Takes the key from the document rather than from the argument, so that the view lasts as
        // long as the step.
        path_.push_back({.json = &*field, .key = field.key()});
        return true;
    }

    void EndRecord() override {
        if (!designerData_) return;
        const auto& known = path_.back().knownKeys;
        for (const auto& field : json().items()) {
            if (std::ranges::count(known, field.key()) == 0) Reject(fmt::format("unknown key \"{}\"", field.key()));
        }
    }

    // The size passed in is ignored, as the document decides how many entries there are. After a
    // fault, 0 leaves no entry to enter.
    size_t BeginList(size_t) override {
        const bool usable =
            Expect(json().is_array(), "a list") && Expect(json().size() <= kMaxListEntries, "fewer entries");
        return usable ? json().size() : 0;
    }

    void EnterEntry(size_t index) override { path_.push_back({.json = &json()[index], .index = index}); }
    void EndList() override {}
    void Leave() override { path_.pop_back(); }
    bool IsNull() const override { return json().is_null(); }

    void Flag(bool& value) override {
        if (Expect(json().is_boolean(), "true or false")) value = json().get<bool>();
    }

    void Integer(int64_t& value, Limits bounds) override {
        // 3.0 counts as whole and 3.5 does not. The type is tested first because `get<double>`
        // throws on a text.
        const bool whole = json().is_number() && json().get<double>() == std::floor(json().get<double>());
        if (Expect(whole, "a whole number")) value = static_cast<int64_t>(Within(bounds));
    }

    void Real(float& value, Limits bounds) override {
        // A JSON number may lie outside what a float can hold, so wide bounds are narrowed before
        // the cast: an otherwise unbounded 1e300 in a save becomes FLT_MAX.
        const Limits ofFloat = {std::max<double>(bounds.min, -FLT_MAX), std::min<double>(bounds.max, FLT_MAX)};
        if (Expect(json().is_number(), "a number")) value = static_cast<float>(Within(ofFloat));
    }

    void Text(std::string& value) override {
        if (!Expect(json().is_string(), "a text")) return;
        const auto& text = json().get_ref<const std::string&>();
        value = text;
        // The step before the last holds this text. A list entry is thus named in faults found
        // after its first text; earlier ones give the index alone.
        if (path_.size() > 1 && path_.end()[-2].title.empty()) path_.end()[-2].title = text;
    }

    // Designer data gives a kind by name and a save by its position in `names`, so reordering the
    // names changes what existing saves mean. An empty name marks a position without a kind: with
    // "Wood", "" and "Stone", the text "Stone" gives 2, while a saved 1 leaves the value alone.
    void Member(int64_t& value, const EnumNames& names) override {
        if (designerData_) {
            const std::string name = json().is_string() ? json().get<std::string>() : "";
            const auto member = name.empty() ? names.end() : std::ranges::find(names, name);
            if (member == names.end()) return Reject(fmt::format("expected one of {}", fmt::join(names, ", ")));
            value = member - names.begin();
        } else {
            const bool whole = json().is_number() && json().get<double>() == std::floor(json().get<double>());
            if (!Expect(whole, "a whole number")) return;
            const double number = json().get<double>();
            // The range is tested on the double, before the cast to an index, as a negative or
            // huge number has no valid conversion.
            const bool known = number >= 0 && number < static_cast<double>(names.size()) &&
                               !names[static_cast<size_t>(number)].empty();
            if (known) {
                value = static_cast<int64_t>(number);
            } else {
                const auto kept = static_cast<size_t>(value);
                Note(fmt::format("{} is no known kind; {} is kept", number, kept < names.size() ? names[kept] : ""));
            }
        }
    }

    // A save's number is not turned back into an asset: the field is left alone, and `links_`,
    // null for a save, is not touched. In designer data, null and an empty text both clear the
    // link without a fault.
    void Link(const void*& asset, const std::type_info& type) override {
        if (!designerData_ || !Expect(json().is_string() || IsNull(), "the name of a data asset")) return;
        const std::string name = IsNull() ? "" : json().get<std::string>();
        asset = name.empty() ? nullptr : links_->Find(type, name);
        if (!asset && !name.empty()) Reject(fmt::format("nothing is named \"{}\"", name));
    }

    // The record form, with one-letter keys, is what the writer produces and the one form that a
    // save may take.
    void Components(float* values, std::string_view letters) override {
        if (designerData_ && json().is_string() && letters == "rgba") return HexColor(values);
        if (designerData_ && json().is_array()) return ListedComponents(values, letters.size());
        if (!BeginRecord()) return;
        for (size_t index = 0; index < letters.size(); ++index) (*this)(letters.substr(index, 1), values[index]);
        EndRecord();
    }

    void ListedComponents(float* values, size_t count) {
        // The exact count keeps the indexes within the list. Each number gets its own step, so
        // that a fault names it, as in `size[1]: expected a number`.
        if (!Expect(json().size() == count, fmt::format("{} numbers", count))) return;
        for (size_t index = 0; index < count; ++index) {
            EnterEntry(index);
            Visit(values[index]);
            Leave();
        }
    }

    void HexColor(float* channels) {
        std::string text = json().get<std::string>();
        if (text.size() == std::string_view("#RRGGBB").size()) text += "FF";
        const char* end = text.data() + text.size();
        uint32_t packed = 0;
        // The length is tested before `data() + 1` is used. Parsing stops at the first character
        // that is no hex digit, so reaching `end` means that all eight were digits.
        const bool wellFormed = text.size() == std::string_view("#RRGGBBAA").size() && text.front() == '#' &&
                                std::from_chars(text.data() + 1, end, packed, 16).ptr == end;
        if (!Expect(wellFormed, "a colour such as #7CC05A")) return;
        // Takes the lowest byte first, which is alpha. #7CC05A has become 7CC05AFF: FF gives 1, 5A
        // gives 90/255, C0 gives 192/255 and 7C gives 124/255.
        for (int index = 3; index >= 0; --index, packed >>= 8)
            channels[index] = static_cast<float>(packed & 0xFF) / 255;
    }

    /// The number, which designer data must give within `bounds` and a save is held to them.
    double Within(Limits bounds) {
        const auto number = json().get<double>();
        if (number >= bounds.min && number <= bounds.max) return number;
        // `std::clamp` needs a minimum that is not above the maximum. With bounds of 0 to 10, 12.5
        // fails designer data, while a save gets 10 and a note.
        const double held = std::clamp(number, bounds.min, bounds.max);
        const std::string fault = fmt::format("{} is too {}", number, number < bounds.min ? "small" : "large");
        if (designerData_) {
            Reject(fault);
        } else {
            Note(fmt::format("{}; {} is read", fault, held));
        }
        return held;
    }

    bool Expect(bool condition, std::string_view what) {
        if (!condition) Reject(fmt::format("expected {}", what));
        return condition;
    }

    void Reject(std::string_view reason) override {
        // The first fault wins. Its path is written out now, as the steps change while the walk
        // goes on.
        if (error_.empty()) error_ = Where(reason);
    }

    /// A value that is mended as it is read. Told once, while the file is checked.
    void Note(std::string_view mend) {
        if (pass_ == Pass::Check) notes_->push_back(Where(mend));
    }

    /// The way to the value in hand, followed by what is said of it.
    std::string Where(std::string_view what) const {
        std::string where;
        // The root has no name and is skipped. The steps `recipes`, entry 2 titled Bread, and
        // `cost` give `recipes[2 Bread].cost: ` before the message.
        for (const Step& step : std::span(path_).subspan(1)) {
            if (!step.key.empty()) {
                where.append(where.empty() ? "" : ".").append(step.key);
            } else {
                where += fmt::format("[{}{}{:.60}]", step.index, step.title.empty() ? "" : " ", step.title);
            }
        }
        return where.append(where.empty() ? "" : ": ").append(what);
    }

    const DataLinks* links_;
    std::vector<std::string>* notes_;
    std::vector<Step> path_;
    std::string error_;
};

/// Looks the text over without building anything, to find where it is malformed or whether it nests too deeply.
class Proofreader final : public nlohmann::json_sax<Json> {
public:
    // Stands when a depth check stops the scan, as `parse_error` is not called then; a syntax
    // error replaces it.
    std::string error = "nested too deeply";

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    // Level 32 is accepted; level 33 returns false, which ends the scan before any tree is built.
    bool start_object(size_t) override { return ++depth_ <= kMaxJsonDepth; }
    bool start_array(size_t) override { return ++depth_ <= kMaxJsonDepth; }
    bool end_object() override { return --depth_ >= 0; }
    bool end_array() override { return --depth_ >= 0; }

    bool parse_error(size_t, const std::string&, const Json::exception& exception) override {
        const std::string_view message = exception.what();
        // Drops the library's bracketed prefix, such as `[json.exception.parse_error.101] `, and
        // keeps at most 200 characters.
        error = fmt::format("{:.200}", message.substr(message.find("] ") + 2));
        return false;
    }

private:
    int depth_ = 0;
};

Status Read(std::string_view text, detail::Root root, const DataLinks* links, std::vector<std::string>* notes) {
    if (text.size() > kMaxTextFileBytes) return Failure{"the text is too long"};
    const bool allowComments = links != nullptr;
    Proofreader proofreader;
    // `true` refuses text after the first value. The parse below has exceptions off and its result
    // is not tested, so it relies on this scan having accepted the same text with the same comment
    // setting.
    if (!Json::sax_parse(text, &proofreader, Json::input_format_t::json, true, allowComments)) {
        return Failure{proofreader.error};
    }
    const Json document = Json::parse(text, nullptr, false, allowComments);
    // Notes of a file that is refused would describe nothing that happened.
    std::vector<std::string> found;
    const Status status = Reader(document, links, &found).Read(root);
    if (!status) return status;
    for (const std::string& note : found) {
        if (notes) {
            notes->push_back(note);
        } else {
            Log::Warning("A saved value was mended: {}", note);
        }
    }
    return status;
}

}  // namespace

const void* DataLinks::Find(const std::type_info& pointerType, std::string_view name) const {
    for (const auto& [type, find] : finders_) {
        // Compares the types themselves, not their addresses. The first finder of a type answers
        // for it even with null, so a second one added for that type is not asked.
        if (*type == pointerType) return find(name);
    }
    return nullptr;
}

Status detail::ReadSaved(std::string_view text, Root root, std::vector<std::string>* notes) {
    return Read(text, root, nullptr, notes);
}

Status detail::ReadDesigned(std::string_view text, Root root, const DataLinks& links) {
    // The address is not null even when `links` is empty, so the strict rules hold. No notes are
    // needed, as designer data is rejected where a save would be mended.
    return Read(text, root, &links, nullptr);
}

Status detail::ReadDesignedFile(std::string_view fileName, Root root, const DataLinks& links) {
    const Result<std::string> text = ReadFile(DesignedDataFolder() / fileName);
    // This error already names the path; those from parsing do not, so the file name is added to
    // them below.
    if (!text) return Failure{text.Error()};
    const Status status = Read(*text, root, &links, nullptr);
    if (!status) return Failure{fmt::format("{}: {}", fileName, status.Error())};
    return {};
}

}  // namespace tide
