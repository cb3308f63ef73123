#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/storage/enum_names.h"

namespace tide {

/// The numbers that a file may give a field, both ends included. On a list it bounds each entry.
/// Writing holds a number to them.
struct Limits {
    double min = std::numeric_limits<double>::lowest();
    double max = std::numeric_limits<double>::max();
};

/// What a record lists its fields to, once and in order; reading and writing both come from that list.
///
///     struct Wallet {
///         int money = 0;
///         std::vector<Coin> coins;
///
///         void Describe(Fields& fields) {
///             fields("money", money, {.min = 0});
///             fields("coins", coins);
///         }
///     };
///
/// A field may be:
/// - a bool, an integer, a float or a string;
/// - an `enum class`: a number in saves, the member's name in designer data;
/// - another record, held by value or by `shared_ptr` (an empty one is written with default values);
/// - a `vector` of any of these;
/// - a vector or colour of the maths library (designer data may say `[1, 2, 3]` and `"#RRGGBB"`);
/// - a plain pointer, which is a reference to a data asset: designer data gives the asset's name (see `DataLinks`),
///   while a save holds a number that means nothing later and that reading ignores;
/// - any type with `std::string ToText() const` and `static std::optional<T> FromText(std::string_view)`.
class Fields {
public:
    virtual ~Fields() = default;

    template <class T>
    void operator()(std::string_view key, T& value, Limits bounds = {}) {
        if (!EnterField(key)) return;
        Visit(value, bounds);
        Leave();
    }

    /// A field that designer data sets and that no save holds.
    template <class T>
    void DataOnly(std::string_view key, T& value, Limits bounds = {}) {
        if (designerData_) (*this)(key, value, bounds);
    }

    /// True while values are being taken from a file: the end of `Describe` may then rebuild what derives from them.
    bool IsReading() const { return pass_ == Pass::Apply; }

    /// Visits a value that has no key: the root of a file, or an entry of a list.
    template <class T>
    void Visit(T& value, Limits bounds = {});

protected:
    /// A file is checked whole before any of it is applied, so a bad one changes nothing.
    enum class Pass { Write, Check, Apply };

    Fields(Pass pass, bool designerData) : pass_(pass), designerData_(designerData) {}

    virtual bool BeginRecord() = 0;
    virtual bool EnterField(std::string_view key) = 0;
    virtual void EndRecord() = 0;
    /// Returns how many entries there are to visit.
    virtual size_t BeginList(size_t size) = 0;
    virtual void EnterEntry(size_t index) = 0;
    virtual void EndList() = 0;
    virtual void Leave() = 0;

    virtual void Flag(bool& value) = 0;
    virtual void Integer(int64_t& value, Limits bounds) = 0;
    virtual void Real(float& value, Limits bounds) = 0;
    virtual void Text(std::string& value) = 0;
    virtual void Member(int64_t& value, const EnumNames& names) = 0;
    virtual void Link(const void*& asset, const std::type_info& type) = 0;
    /// Floats that lie side by side, keyed by one letter each: "xyz" or "rgba".
    virtual void Components(float* values, std::string_view letters) = 0;
    virtual bool IsNull() const { return false; }
    virtual void Reject(std::string_view /*reason*/) {}

    Pass pass_;
    bool designerData_;

private:
    template <class T>
    void VisitList(std::vector<T>& list, Limits bounds);
    template <class T>
    void VisitShared(std::shared_ptr<T>& record);
    template <class T>
    void VisitPlain(T& value, Limits bounds);
};

template <class T>
void Fields::Visit(T& value, Limits bounds) {
    if constexpr (requires { value.Describe(*this); }) {
        if (!BeginRecord()) return;
        value.Describe(*this);
        EndRecord();
    } else if constexpr (requires { VisitList(value, bounds); }) {
        VisitList(value, bounds);
    } else if constexpr (requires { VisitShared(value); }) {
        VisitShared(value);
    } else {
        T copy = value;
        VisitPlain(copy, bounds);
        if (IsReading()) value = std::move(copy);
    }
}

/// Entries that the list already has are overwritten in place, so they keep their references to data assets.
template <class T>
void Fields::VisitList(std::vector<T>& list, Limits bounds) {
    const size_t count = BeginList(list.size());
    if (IsReading()) list.resize(count);
    for (size_t index = 0; index < count; ++index) {
        EnterEntry(index);
        if constexpr (std::same_as<T, bool>) {
            bool flag = index < list.size() && list[index];
            Visit(flag);
            if (IsReading()) list[index] = flag;
        } else if (index < list.size()) {
            Visit(list[index], bounds);
        } else {
            T spare{};
            Visit(spare, bounds);
        }
        Leave();
    }
    EndList();
}

/// Reading makes a new record, as others may still hold the old one.
template <class T>
void Fields::VisitShared(std::shared_ptr<T>& record) {
    if (pass_ == Pass::Write && record) return Visit(*record);
    std::shared_ptr<T> fresh = IsNull() ? nullptr : std::make_shared<T>();
    if (fresh) Visit(*fresh);
    if (IsReading()) record = std::move(fresh);
}

template <class T>
void Fields::VisitPlain(T& value, Limits bounds) {
    if constexpr (std::same_as<T, bool>) {
        Flag(value);
    } else if constexpr (std::same_as<T, float>) {
        Real(value, bounds);
    } else if constexpr (std::same_as<T, std::string>) {
        Text(value);
    } else if constexpr (std::integral<T>) {
        static_assert(sizeof(T) <= sizeof(int32_t), "Saved integers have at most 32 bits.");
        constexpr double kLowest = std::numeric_limits<T>::min(), kHighest = std::numeric_limits<T>::max();
        int64_t wide = value;
        Integer(wide, {bounds.min > kLowest ? bounds.min : kLowest, bounds.max < kHighest ? bounds.max : kHighest});
        value = static_cast<T>(wide);
    } else if constexpr (std::is_enum_v<T>) {
        auto number = static_cast<int64_t>(value);
        Member(number, NamesOf<T>());
        value = static_cast<T>(number);
    } else if constexpr (std::is_pointer_v<T>) {
        const void* asset = value;
        Link(asset, typeid(std::remove_cv_t<std::remove_pointer_t<T>>*));
        value = static_cast<T>(const_cast<void*>(asset));
    } else if constexpr (requires { T::FromText(value.ToText()); }) {
        std::string text = value.ToText();
        Text(text);
        const auto parsed = T::FromText(text);
        if (!parsed) return Reject("the text is not in the expected form");
        value = *parsed;
    } else if constexpr (requires { value.a; }) {
        float channels[] = {value.r, value.g, value.b, value.a};
        Components(channels, "rgba");
        value = T{channels[0], channels[1], channels[2], channels[3]};
    } else {
        static_assert(
            requires { value.x; }, "This type cannot be a field: give it `void Describe(Fields&)`.");
        Components(&value.x, std::string_view("xyz", sizeof(T) / sizeof(float)));
    }
}

}  // namespace tide
