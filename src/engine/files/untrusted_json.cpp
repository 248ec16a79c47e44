#include "engine/files/untrusted_json.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Builds the value as the library's own DOM parser does, but refuses to open a
// container beyond the depth cap and refuses overflowing numbers. Returning false
// stops the parse at once.
class BoundedBuilder final : public nlohmann::json_sax<Json> {
  public:
    BoundedBuilder(Json& root, std::size_t maxDepth) : root_(root), maxDepth_(maxDepth) {}

    bool null() override { return Put(nullptr) != nullptr; }
    bool boolean(bool value) override { return Put(value) != nullptr; }
    bool number_integer(number_integer_t value) override { return Put(value) != nullptr; }
    bool number_unsigned(number_unsigned_t value) override { return Put(value) != nullptr; }
    bool number_float(number_float_t value, const string_t& token) override {
        // An integer literal reaches here only when it does not fit in 64 bits.
        bool integerLiteral = token.find_first_of(".eE") == string_t::npos;
        if (integerLiteral || !std::isfinite(value)) {
            return false;
        }
        return Put(value) != nullptr;
    }
    bool string(string_t& value) override { return Put(std::move(value)) != nullptr; }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& name) override {
        memberSlot_ = &(*open_.back())[name];
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    template <class Value>
    Json* Put(Value&& value) {
        if (open_.empty()) {
            root_ = Json(std::forward<Value>(value));
            return &root_;
        }
        Json& container = *open_.back();
        if (container.is_array()) {
            container.emplace_back(std::forward<Value>(value));
            return &container.back();
        }
        *memberSlot_ = Json(std::forward<Value>(value));
        return memberSlot_;
    }

    bool Open(Json&& container) {
        if (open_.size() >= maxDepth_) {
            return false;
        }
        // Pointers into a parent stay valid: nothing is added to a container while one
        // of its children is still open.
        open_.push_back(Put(std::move(container)));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    std::size_t maxDepth_;
    std::vector<Json*> open_;
    Json* memberSlot_ = nullptr;
};

}  // namespace

std::optional<Json> ParseUntrustedJson(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) {
        return std::nullopt;
    }
    Json value;
    BoundedBuilder builder(value, limits.maxDepth);
    bool complete = false;
    try {
        complete = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception&) {
        // Only allocation failures can get here; the builder reports everything else.
        complete = false;
    }
    if (!complete) {
        return std::nullopt;
    }
    return value;
}

}  // namespace engine
