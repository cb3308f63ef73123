#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/storage/files.h"
#include "engine/storage/record.h"

namespace tide {
namespace {

constexpr size_t kIndentWidth = 4;

/// A number that play has pushed past its bounds must not make the next launch take the whole file for damaged.
template <class Number>
Number HeldWithin(Limits bounds, Number value) {
    return static_cast<Number>(std::clamp(static_cast<double>(value), bounds.min, bounds.max));
}

/// Streams a record's fields straight into JSON text.
class Writer final : public Fields {
public:
    explicit Writer(JsonForm form) : Fields(Pass::Write, false), indented_(form == JsonForm::Indented) {}

    std::string TakeText() { return std::move(text_); }

    /// Why reading would refuse the text; empty when it would not.
    std::string Excess() const {
        if (deepest_ > kMaxJsonDepth)
            return fmt::format("it nests {} deep, and at most {} is read", deepest_, kMaxJsonDepth);
        if (longest_ > kMaxListEntries)
            return fmt::format("it holds a list of {} entries, and at most {} are read", longest_, kMaxListEntries);
        if (text_.size() > kMaxTextFileBytes)
            return fmt::format("its text is {} bytes long, and at most {} are read", text_.size(), kMaxTextFileBytes);
        return {};
    }

private:
    bool BeginRecord() override {
        Open('{');
        return true;
    }

    bool EnterField(std::string_view key) override {
        StartLine();
        text_.append("\"").append(key).append(indented_ ? "\": " : "\":");
        return true;
    }

    size_t BeginList(size_t size) override {
        Open('[');
        longest_ = std::max(longest_, size);
        return size;
    }

    void EndRecord() override { Close('}'); }
    void EnterEntry(size_t) override { StartLine(); }
    void EndList() override { Close(']'); }
    void Leave() override {}

    void Flag(bool& value) override { text_ += value ? "true" : "false"; }
    void Integer(int64_t& value, Limits bounds) override { text_ += std::to_string(HeldWithin(bounds, value)); }
    void Member(int64_t& value, const EnumNames&) override { Integer(value, {}); }

    /// The shortest digits that read back as the same float. JSON has no way to write one that is not finite.
    void Real(float& value, Limits bounds) override {
        const float written = HeldWithin(bounds, std::isfinite(value) ? value : 0.0f);
        char digits[32];
        const std::string_view number(digits, std::to_chars(digits, std::end(digits), written).ptr);
        text_ += number;
        if (number.find_first_of(".e") == std::string_view::npos) text_ += ".0";
    }

    void Text(std::string& value) override {
        text_ += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    /// Assets are numbered from 1 in the order in which the file first mentions them; 0 is none.
    void Link(const void*& asset, const std::type_info&) override {
        auto known = std::ranges::find(assets_, asset);
        if (known == assets_.end()) known = assets_.insert(known, asset);
        text_ += std::to_string(known - assets_.begin());
    }

    void Components(float* values, std::string_view letters) override {
        BeginRecord();
        for (size_t index = 0; index < letters.size(); ++index) (*this)(letters.substr(index, 1), values[index]);
        EndRecord();
    }

    void Open(char bracket) {
        text_ += bracket;
        deepest_ = std::max(deepest_, ++depth_);
        justOpened_ = true;
    }

    void StartLine() {
        if (!justOpened_) text_ += ',';
        justOpened_ = false;
        BreakLine();
    }

    void Close(char bracket) {
        --depth_;
        if (!justOpened_) BreakLine();
        justOpened_ = false;
        text_ += bracket;
    }

    void BreakLine() {
        if (indented_) text_.append("\n").append(depth_ * kIndentWidth, ' ');
    }

    bool indented_;
    bool justOpened_ = false;
    size_t depth_ = 0;
    size_t deepest_ = 0;
    size_t longest_ = 0;
    std::string text_;
    std::vector<const void*> assets_{nullptr};
};

}  // namespace

std::string detail::WriteRoot(Root root, JsonForm form, std::string* excess) {
    Writer writer(form);
    root.visit(writer, root.value);
    if (excess) *excess = writer.Excess();
    return writer.TakeText();
}

}  // namespace tide
