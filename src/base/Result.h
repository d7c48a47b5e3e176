#pragma once
// The value of an operation that can fail with a reason, or that reason.
// Header-only and standard-library-only, so every layer (the pure puzzle code too) can use it.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

// Why something failed, and, for byte streams, where.
struct Error {
    std::string reason;
    std::optional<std::size_t> offset;  // byte offset in the input, when the input is a stream

    Error() = default;
    explicit Error(std::string why) : reason(std::move(why)) {}
    Error(std::size_t at, std::string why) : reason(std::move(why)), offset(at) {}

    // "offset 93: reason", or just the reason.
    std::string ToString() const { return offset ? "offset " + std::to_string(*offset) + ": " + reason : reason; }
    bool operator==(const Error& other) const = default;
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : _state(std::in_place_index<0>, std::move(value)) {}
    Result(::Error error) : _state(std::in_place_index<1>, std::move(error)) {}

    static Result Fail(std::string reason) { return Result(::Error(std::move(reason))); }

    bool IsOk() const { return _state.index() == 0; }
    explicit operator bool() const { return IsOk(); }

    // Taking the value of a failure (or the error of a success) is a programming fault.
    const T& Get() const& { return std::get<0>(Checked()); }
    T& Get() & { return std::get<0>(Checked()); }
    T&& Get() && { return std::get<0>(std::move(Checked())); }
    const T& operator*() const& { return Get(); }
    T& operator*() & { return Get(); }
    const T* operator->() const { return &Get(); }
    T* operator->() { return &Get(); }

    const ::Error& Error() const {
        if (IsOk()) throw std::logic_error("Result holds no error");
        return std::get<1>(_state);
    }
    // The reason alone (empty on success), for messages.
    std::string Reason() const { return IsOk() ? std::string() : std::get<1>(_state).ToString(); }

private:
    std::variant<T, ::Error>& Checked() {
        if (!IsOk()) throw std::logic_error("Result holds an error: " + std::get<1>(_state).ToString());
        return _state;
    }
    const std::variant<T, ::Error>& Checked() const {
        if (!IsOk()) throw std::logic_error("Result holds an error: " + std::get<1>(_state).ToString());
        return _state;
    }

    std::variant<T, ::Error> _state;
};

// For operations that give nothing back but can fail.
struct Ok {
    bool operator==(const Ok&) const = default;
};
using Status = Result<Ok>;
