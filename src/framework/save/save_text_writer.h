#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Korvane {

// Writes compact JSON straight into a string, byte for byte what ToSaveText writes for
// the same values held in a JSON tree, without building the tree: nothing is allocated
// per value, the string only grows. The save uses it for the envelope and for records
// large enough that the tree costs (the unlocked elements).
//
// The caller opens and closes objects and arrays in order and names every member of an
// object with Key before its value; commas are placed here.
class SaveTextWriter {
  public:
    explicit SaveTextWriter(std::string& out) : _out(out) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    // The name of the next member of the object being written; its value follows.
    void Key(std::string_view name);

    // Valid UTF-8 is written as it is (control characters, quotes and backslashes
    // escaped); text with invalid bytes has them replaced by U+FFFD, as ToSaveText does.
    void String(std::string_view text);
    void Int(std::int64_t number);
    void UInt(std::uint64_t number);
    // Non-finite numbers are written as null, as ToSaveText does.
    void Float(double number);
    void Bool(bool value) { Literal(value ? "true" : "false"); }
    void Null() { Literal("null"); }

  private:
    void Separate();
    void Open(char bracket);
    void Close(char bracket);
    void Literal(std::string_view text);

    std::string& _out;
    bool _afterValue = false;  // the next value or key needs a comma first
};

// Appends `text` with JSON string escaping (no quotes around it). False, with `out` as
// it was, when the text is not valid UTF-8.
bool AppendEscapedUtf8(std::string& out, std::string_view text);

namespace save_text_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

}  // namespace save_text_detail

// Writes one value of a record in the form ToSaveText gives it: flags, whole numbers,
// enumerations (as their whole-number value), floats, texts, lists, optionals (null
// when empty). Anything else is a record or map with a WriteSaveText(writer, value)
// found next to its type.
template <class T>
void WriteSaveValue(SaveTextWriter& writer, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        WriteSaveValue(writer, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        writer.Int(value);
    } else if constexpr (std::is_integral_v<T>) {
        writer.UInt(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Float(static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        writer.String(value);
    } else if constexpr (save_text_detail::IsVector<T>::value) {
        writer.BeginArray();
        for (const auto& element : value) {
            WriteSaveValue(writer, element);
        }
        writer.EndArray();
    } else if constexpr (save_text_detail::IsOptional<T>::value) {
        if (value) {
            WriteSaveValue(writer, *value);
        } else {
            writer.Null();
        }
    } else {
        WriteSaveText(writer, value);
    }
}

// Writes member `name` of the object being written.
template <class T>
void WriteSaveMember(SaveTextWriter& writer, std::string_view name, const T& value) {
    writer.Key(name);
    WriteSaveValue(writer, value);
}

}  // namespace Korvane
