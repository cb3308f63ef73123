#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tide {

/// Why something could not be done, in words fit for a log line.
struct Failure {
    std::string message;
};

/// A value, or the failure that stands in its place.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : error_(std::move(failure.message)) {}

    explicit operator bool() const { return value_.has_value(); }
    T& operator*() { return value_.value(); }
    const T& operator*() const { return value_.value(); }
    T* operator->() { return &value_.value(); }
    const T* operator->() const { return &value_.value(); }
    const std::string& Error() const { return error_; }

private:
    std::optional<T> value_;
    std::string error_;
};

/// Success (`return {};`), or a failure.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure) : failed_(true), error_(std::move(failure.message)) {}

    explicit operator bool() const { return !failed_; }
    const std::string& Error() const { return error_; }

private:
    bool failed_ = false;
    std::string error_;
};

}  // namespace tide
