#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Korvane {

namespace detail {
template <class T>
struct IsNullable : std::is_pointer<T> {};
template <class T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {};

template <class T>
bool IsEmpty(const T& value) {
    if constexpr (IsNullable<T>::value) {
        return !value;
    } else {
        return false;
    }
}
}  // namespace detail

// A value that calls its listener when it really changes. Writing the value it
// already holds does nothing; for nullable types an empty value always counts as a
// change (writing empty again calls the listener again).
template <class T>
class ObservableValue {
  public:
    ObservableValue() = default;
    explicit ObservableValue(T initValue) : _value(std::move(initValue)) {}

    const T& Value() const { return _value; }

    void SetValue(T value) {
        if (!detail::IsEmpty(_value) && _value == value) {
            return;
        }
        _value = std::move(value);
        if (OnValueChanged) {
            OnValueChanged(_value);
        }
    }

    ObservableValue& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }

    void SetListener(std::function<void(const T&)> listener) {
        OnValueChanged = std::move(listener);
    }
    void ClearListener() { OnValueChanged = nullptr; }

  private:
    std::function<void(const T&)> OnValueChanged;
    T _value{};
};

}  // namespace Korvane
