#pragma once
// Why a stream could not be read, and where; and the value-or-error a read returns.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace Scripts::Database::Nrbf {

struct ReadError {
    std::size_t offset = 0;  // byte offset in the stream where the fault was found
    std::string reason;

    std::string ToString() const;  // "offset 93: reason"
    bool operator==(const ReadError& other) const = default;
};

template <typename T>
class Result {
public:
    Result(T value) : _state(std::move(value)) {}
    Result(ReadError error) : _state(std::move(error)) {}

    bool IsOk() const { return _state.index() == 0; }
    explicit operator bool() const { return IsOk(); }

    // Taking the value of a failed read is a programming fault.
    const T& Get() const& { return std::get<0>(Checked()); }
    T& Get() & { return std::get<0>(Checked()); }
    T&& Get() && { return std::get<0>(std::move(Checked())); }
    const ReadError& Error() const {
        if (IsOk()) throw std::logic_error("Result holds no error");
        return std::get<1>(_state);
    }

private:
    std::variant<T, ReadError>& Checked() {
        if (!IsOk()) throw std::logic_error("Result holds an error: " + std::get<1>(_state).ToString());
        return _state;
    }
    const std::variant<T, ReadError>& Checked() const {
        if (!IsOk()) throw std::logic_error("Result holds an error: " + std::get<1>(_state).ToString());
        return _state;
    }

    std::variant<T, ReadError> _state;
};

}  // namespace Scripts::Database::Nrbf
